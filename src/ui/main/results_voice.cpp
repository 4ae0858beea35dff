/*
 * Composes the texts that leave the main window: the card for the clipboard, the spoken messages
 * and the printed page. Each is built on request from the port and the driver's lookup state,
 * while the announcer alone remembers what has been said. buildAnnouncement has to run before
 * copySettings, speakSettings or a settled announcement, because all three use m_announcement
 * without a check. startListening fills m_announcer before it connects the signals that lead to
 * announceSettled, which relies on it.
 */
#include "ui/main/results_voice.h"

#include <QCoreApplication>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QWidget>
#include <string>

#include "core/file_name.h"
#include "core/metric_view.h"
#include "core/phrases.h"
#include "core/printed_page.h"
#include "core/settings_card.h"
#include "ui/main/lookup_driver.h"
#include "ui/main/message_line.h"
#include "ui/main/spoken_results.h"
#include "ui/shared/printing.h"
#include "ui/shared/tick_source.h"

namespace quorvane::ui {

ResultsVoice::ResultsVoice(QWidget& window, const MainWindowPort& port, const LookupDriver& driver,
                           MessageLine& messageLine)
    : m_window(window), m_port(port), m_driver(driver), m_messageLine(messageLine) {}

void ResultsVoice::buildActions(QWidget& client) {
    // Not on the menu bar, which stays as designed: a shortcut, and the
    // context menu of the window outside the boxes (the boxes keep their own
    // edit menus; labels and buttons pass a right-click on to the window).
    auto* copy =
        new QAction(QCoreApplication::translate("quorvane::ui::Form1", "Copy Settings"), &client);
    copy->setObjectName(QStringLiteral("copySettings"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setShortcutContext(Qt::WindowShortcut);
    copy->setShortcutVisibleInContextMenu(true);
    // The window is the connection's context, so the connection ends with the window; until then
    // this object must stay alive, as the lambda holds a plain pointer to it.
    QObject::connect(copy, &QAction::triggered, &m_window, [this] { copySettings(); });
    // Adding the action to the client is what makes its shortcut work and also lists it in the
    // context menu, where actions stand in the order added.
    client.addAction(copy);
    auto* speak =
        new QAction(QCoreApplication::translate("quorvane::ui::Form1", "Speak Settings"), &client);
    speak->setObjectName(QStringLiteral("speakSettings"));
    speak->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    speak->setShortcutContext(Qt::WindowShortcut);
    speak->setShortcutVisibleInContextMenu(true);
    QObject::connect(speak, &QAction::triggered, &m_window, [this] { speakSettings(); });
    client.addAction(speak);
    client.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ResultsVoice::buildAnnouncement(QWidget& client) {
    m_announcement = Announcement::create(client);
}

void ResultsVoice::startListening(TickSource& ticks) {
    // What the first frame shows counts as said.
    m_announcer.emplace(outputTextsOf(m_port), boxTextsOf(m_port), m_driver.reasonText());
    // Every settled input restarts the quiet interval, so a quick run of changes ends in one
    // announcement rather than one per change.
    QObject::connect(&m_driver, &LookupDriver::inputSettled, &ticks, &TickSource::restartQuiet);
    QObject::connect(&ticks, &TickSource::quietElapsed, &m_window, [this] { announceSettled(); });
}

void ResultsVoice::copySettings() const {
    const std::string card =
        settingsCard(m_port, m_driver.lookup().state().WireType, m_driver.reasonText(),
                     m_driver.polarityText(), boxSection());
    QGuiApplication::clipboard()->setText(QString::fromStdString(card));
    // Confirmed on the message line for a moment, and to a screen reader.
    const QString copied = QCoreApplication::translate("quorvane::ui::Form1", "Settings copied");
    m_messageLine.showPassing(copied, MessageLine::confirmationTime);
    m_announcement->say(copied);
}

void ResultsVoice::speakSettings() const {
    if (!QAccessible::isActive()) {
        // Nothing would be heard: say so where it is seen.
        m_messageLine.showPassing(
            QCoreApplication::translate("quorvane::ui::Form1", "No screen reader is running."),
            MessageLine::noticeTime);
        return;
    }
    m_announcement->say(QString::fromStdString(withPolarity(
        resultsMessage(outputTextsOf(m_port), m_port.chosenUnit(), m_driver.reasonText()))));
}

// Returns the message unchanged when there is no polarity text or no recommendation. Otherwise the
// inner render makes the polarity a sentence, and the outer one sets it after the message.
std::string ResultsVoice::withPolarity(const std::string& message) const {
    const std::string polarity = m_driver.polarityText();
    if (polarity.empty() || !hasRecommendation(m_port)) {
        return message;
    }
    return render(
        phrases::sentenceNext,
        {{"said", message}, {"next", render(phrases::polaritySentence, {{"polarity", polarity}})}});
}

void ResultsVoice::announceSettled() {
    // The result tests false when there is nothing to say, and then the last announcement is left
    // as it stands.
    const auto message = m_announcer->settle(outputTextsOf(m_port), boxTextsOf(m_port),
                                             m_port.chosenUnit(), m_driver.reasonText());
    if (message) {
        // The polarity follows the results read whole, never a travel speed
        // read alone.
        const std::string results =
            resultsMessage(outputTextsOf(m_port), m_port.chosenUnit(), m_driver.reasonText());
        // Only the end is compared, so a message with other words ahead of the full results still
        // gets the polarity.
        m_announcement->say(QString::fromStdString(
            message->ends_with(results) ? withPolarity(*message) : *message));
    }
}

// Looked up afresh on each call, by the text now in the Material box, so the card and the page
// follow the box.
const Section* ResultsVoice::boxSection() const {
    return renderingSection(m_driver.lookup().table(), m_driver.lookup().state(),
                            m_port.choiceBox(Box::Material).text());
}

void ResultsVoice::printSettings() {
    // The page and the file name are composed before the print dialog opens, so they hold the
    // choice as it stood when printing was asked for.
    printPage(&m_window,
              settingsPage(m_port, m_driver.lookup().state().WireType, programLine(), todayText(),
                           m_driver.reasonText(), m_driver.polarityText(), boxSection()),
              PageTurn::Upright, settingsFileName(m_port, m_driver.lookup().state().WireType));
}

}  // namespace quorvane::ui
