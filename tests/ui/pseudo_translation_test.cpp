// Every window, menu, context menu, tooltip and text the core words for a
// welder, under the pseudo-translation: a text in plain letters that is not
// one of the texts kept as they are (translations/kept-as-is.txt) skipped the
// translation system. The pseudo-translation checks the seam, not the fit:
// its longer texts may overflow the fixed layout.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <algorithm>

#include "core/phrases.h"
#include "support/form1_probe.h"
#include "support/print_desk.h"
#include "support/window_test.h"
#include "ui/about/about_settings.h"
#include "ui/about/about_window.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/deposition/deposition_rate_window.h"
#include "ui/main/message_line.h"
#include "ui/main/spoken_results.h"
#include "ui/shared/tick_source.h"
#include "ui/shared/translation.h"

using quorvane::ui::test::Choice;
using quorvane::ui::test::ScopedPrintDesk;
using quorvane::ui::test::TestPrintDesk;

namespace {

// The texts kept as they are, longest first, so that "in/min" goes before
// "in".
QStringList keptTexts() {
    QFile file(QStringLiteral(QUORVANE_KEPT_TEXTS_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QStringList kept;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            kept << line.trimmed();
        }
    }
    // The About window's three texts are build settings, shown as given.
    const quorvane::ui::AboutSettings settings = quorvane::ui::AboutSettings::fromBuild();
    kept << settings.authorName << settings.makerName << settings.contactEmail;
    std::sort(kept.begin(), kept.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return kept;
}

// What of a text is in plain letters and not kept as it is: each run of
// ASCII letters left once the kept texts, as whole words, are taken out.
QStringList plainWords(QString text, const QStringList& kept) {
    for (const QString& keep : kept) {
        const QRegularExpression whole(
            QStringLiteral("(?<![A-Za-z])%1(?![A-Za-z])").arg(QRegularExpression::escape(keep)));
        text.replace(whole, QStringLiteral(" "));
    }
    QStringList words;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("[A-Za-z]+")).globalMatch(text);
    while (it.hasNext()) {
        words << it.next().captured();
    }
    return words;
}

// Every text of an accessible object and its children, as assistive
// technology reads them.
void accessibleTexts(QAccessibleInterface* face, QStringList& texts, int depth = 0) {
    if (face == nullptr || depth > 12) {
        return;
    }
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Help}) {
        texts << face->text(kind);
    }
    for (int i = 0; i < face->childCount(); ++i) {
        accessibleTexts(face->child(i), texts, depth + 1);
    }
}

void actionTexts(const QList<QAction*>& actions, QStringList& texts) {
    for (QAction* action : actions) {
        texts << action->text() << action->toolTip() << action->statusTip() << action->whatsThis();
        if (QMenu* menu = action->menu()) {
            texts << menu->title();
            actionTexts(menu->actions(), texts);
        }
    }
}

// Opens a menu and takes what it shows, and the same of its submenus.
void openMenu(QMenu& menu, QStringList& texts) {
    menu.popup(QPoint(0, 0));
    if (QTest::qWaitForWindowExposed(&menu)) {
        texts << menu.title();
        actionTexts(menu.actions(), texts);
        for (QAction* action : menu.actions()) {
            if (action->menu() != nullptr) {
                openMenu(*action->menu(), texts);
            }
        }
    }
    menu.hide();
}

// The tooltip a widget shows when asked for one.
QString shownToolTip(QWidget& widget) {
    QHelpEvent help(QEvent::ToolTip, widget.rect().center(),
                    widget.mapToGlobal(widget.rect().center()));
    QApplication::sendEvent(&widget, &help);
    QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

// Every item, header and cell text of a view.
void viewTexts(const QAbstractItemView& view, QStringList& texts) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return;
    }
    const std::array<int, 3> roles{Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole};
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            for (const int role : roles) {
                texts << model->index(r, c).data(role).toString();
            }
        }
        for (const int role : roles) {
            texts << model->headerData(r, Qt::Vertical, role).toString();
        }
    }
    for (int c = 0; c < model->columnCount(); ++c) {
        for (const int role : roles) {
            texts << model->headerData(c, Qt::Horizontal, role).toString();
        }
    }
}

// What one widget shows of its own: its text, its items, its tooltip as
// shown, and what it tells assistive technology.
void widgetTexts(QWidget& widget, QStringList& texts) {
    texts << widget.toolTip() << widget.statusTip() << widget.whatsThis() << widget.accessibleName()
          << widget.accessibleDescription();
    if (!widget.toolTip().isEmpty() && widget.isVisible()) {
        texts << shownToolTip(widget);
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        texts << label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        texts << button->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        texts << edit->text() << edit->placeholderText();
    }
    if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        texts << box->currentText() << box->placeholderText();
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i) << box->itemData(i, Qt::ToolTipRole).toString();
        }
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
        viewTexts(*view, texts);
    }
    if (widget.contextMenuPolicy() == Qt::ActionsContextMenu) {
        // The context menu is made of the widget's actions, opened as it
        // would be.
        QMenu context;
        context.addActions(widget.actions());
        openMenu(context, texts);
    }
    actionTexts(widget.actions(), texts);
}

// Every text a window shows or tells: its title, its widgets' texts,
// items, headers, cells and tooltips, its menus and context menus opened,
// and what assistive technology reads of it.
QStringList windowTexts(QWidget& window) {
    QStringList texts{window.windowTitle()};
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        widgetTexts(*widget, texts);
    }
    if (auto* bar = window.findChild<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            if (title->menu() != nullptr) {
                openMenu(*title->menu(), texts);
            }
        }
    }
    accessibleTexts(QAccessible::queryAccessibleInterface(&window), texts);
    return texts;
}

}  // namespace

// Each choice in the inch view, then each in the metric view.
template <std::size_t count>
std::vector<std::pair<quorvane::UnitView, quorvane::ui::test::Choice>> inBothViews(
    const std::array<quorvane::ui::test::Choice, count>& choices) {
    std::vector<std::pair<quorvane::UnitView, quorvane::ui::test::Choice>> all;
    for (const auto view : {quorvane::UnitView::Inch, quorvane::UnitView::Metric}) {
        for (const auto& choice : choices) {
            all.emplace_back(view, choice);
        }
    }
    return all;
}

class PseudoTranslationTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        QVERIFY(quorvane::ui::installTranslation(quorvane::ui::Language::Pseudo));
        QVERIFY(quorvane::ui::translating());
        m_kept = keptTexts();
        QVERIFY(m_kept.contains(QStringLiteral("n/a")));
    }

    // The pseudo-translation brackets, accents and lengthens every text, and
    // leaves placeholders, the core's and Qt's, as they are.
    void thePseudoTranslationMarksEveryText() {
        const QString phrase =
            QString::fromStdString(quorvane::translated(quorvane::phrases::travelSentence));
        QVERIFY2(phrase.startsWith('[') && phrase.endsWith(']'), qPrintable(phrase));
        QVERIFY2(phrase.contains("{speed}") && phrase.contains("{unit}"), qPrintable(phrase));
        QString words = phrase;
        QVERIFY2(plainWords(words.remove("{speed}").remove("{unit}"), {}).isEmpty(),
                 qPrintable(phrase));
        const QString plain = QString::fromUtf8(quorvane::phrases::startingPointNote.text.data());
        const QString shown =
            QString::fromStdString(quorvane::translated(quorvane::phrases::startingPointNote));
        QVERIFY2(shown.size() >= plain.size() * 13 / 10, qPrintable(shown));
        QCOMPARE(quorvane::ui::shownText("Box items", "Steel").front(), QLatin1Char('['));
        // What the check finds: plain words, but not the texts kept as they
        // are.
        QCOMPARE(
            plainWords(QStringLiteral("[\u00e1] 7.1 - 7.6 m/min, 4956 in, AR 98% / CO2 2%, n/a"),
                       m_kept),
            QStringList());
        QCOMPARE(plainWords(QStringLiteral("[\u00e1] Volts 17 in/min"), m_kept),
                 QStringList{QStringLiteral("Volts")});
        // Texts kept as they are have no translation.
        QCOMPARE(quorvane::ui::shownText("Box items", "AR 98% / CO2 2%"),
                 QStringLiteral("AR 98% / CO2 2%"));
        // A translated box item still gives the lookup its key.
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"});
        QCOMPARE(form->port().choiceBox(quorvane::Box::Material).text(), "Steel");
        QCOMPARE(quorvane::ui::test::box(*form, quorvane::Box::Material)->currentText(),
                 quorvane::ui::shownText("Box items", "Steel"));
        QVERIFY(quorvane::ui::test::output(*form, quorvane::OutputField::VoltsSC)->text() != "n/a");
    }

    // The main window with its menus, context menu and tooltips, under
    // each wire type, with a choice that has settings and one that has none.
    void theMainWindowIsTranslated() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        checkTexts(QStringLiteral("main window at start"), windowTexts(*form));
        const std::array<Choice, 3> choices{{
            {1, "Steel", "1/2 up", "AR 98% / CO2 2%", ".045"},
            {1, "Aluminum", "1/4", "ARGON", ".035"},
            {2, "Please Specify", "3/8", "CO2", ".094"},
        }};
        for (const auto view : {quorvane::UnitView::Inch, quorvane::UnitView::Metric}) {
            form->setUnitView(view);
            const QString inView =
                view == quorvane::UnitView::Metric ? QStringLiteral(", metric") : QString();
            for (const Choice& choice : choices) {
                quorvane::ui::test::makeChoice(*form, choice);
                for (const char* unit : {"Option2", "Option3"}) {
                    form->findChild<QRadioButton*>(QString::fromLatin1(unit))->click();
                    checkTexts(QStringLiteral("main window, ") + choice.material +
                                   QLatin1Char(' ') + QString::fromLatin1(unit) + inView,
                               windowTexts(*form));
                }
            }
        }
    }

    // The secondary windows, each as it opens.
    void secondaryWindowsAreTranslated() {
        auto* const about = quorvane::ui::AboutWindow::open();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        checkTexts(QStringLiteral("About"), windowTexts(*about));
        auto* const rate = quorvane::ui::DepositionRateWindow::open();
        QVERIFY(QTest::qWaitForWindowExposed(rate));
        checkTexts(QStringLiteral("Deposition Rate"), windowTexts(*rate));
    }

    // The Settings Chart under each kind of section and gas, and its printed
    // page.
    void theSettingsChartIsTranslated() {
        const QTemporaryDir dir;
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        const std::array<Choice, 4> choices{{
            {1, "Steel", "1/8", "CO2", ".035"},
            {1, "Aluminum", "1/4", "ARGON", ".035"},
            {2, "Please Specify", "3/8", "None", ".094"},
            {1, "304", "1/8", "CO2", ".035"},  // a typed material that selects nothing
        }};
        for (const auto& [view, choice] : inBothViews(choices)) {
            form->setUnitView(view);
            quorvane::ui::test::makeChoice(*form, choice);
            auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
            QVERIFY(QTest::qWaitForWindowExposed(chart));
            checkTexts(QStringLiteral("Settings Chart, ") + choice.material, windowTexts(*chart));
            if (auto* print = chart->findChild<QPushButton*>(QStringLiteral("chartPrint"));
                print->isEnabled()) {
                desk->file = dir.filePath(choice.material + QString::number(int(view)) +
                                          QStringLiteral(".pdf"));
                print->click();
                QVERIFY2(desk->failures.isEmpty(), qPrintable(desk->failures.join('\n')));
                checkTexts(QStringLiteral("printed chart, ") + choice.material,
                           quorvane::ui::test::readPdf(desk->file).lines);
            }
            chart->close();
        }
    }

    // What the core words for the main window: the card, the printed page,
    // the announcements and the message line's reasons, for choices with
    // settings, with part of them, with none, and for each kind of reason.
    void theCoreSaysEverythingTranslated() {
        const QTemporaryDir dir;
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        auto* ticks =
            qobject_cast<quorvane::ui::SteppedTicks*>(form->findChild<quorvane::ui::TickSource*>());
        QVERIFY(ticks);
        auto* announcement =
            form->findChild<quorvane::ui::Announcement*>(QStringLiteral("announcement"));
        QVERIFY(announcement);
        auto* line = form->findChild<quorvane::ui::MessageLine*>();
        QVERIFY(line);
        const std::array<Choice, 8> choices{{
            {1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"},  // both transfers
            {1, "Steel", "22 ga", "CO2", ".030"},            // short circuit only
            {1, "Aluminum", "1/2 up", "ARGON", ".063"},      // spray only
            {1, "Aluminum", "1/4", "ARGON", ".035"},         // no settings, alternatives
            {2, "Please Specify", "3/8", "None", ".094"},    // flux-cored wire
            {1, "Steel", "1/8", "Please Specify", ".035"},   // not chosen
            {1, "Steel", "1/8", "CO2", ".0355"},             // not in the list, a suggestion
            {1, "Stainless", "Please Specify", "Please Specify", "Please Specify"},
        }};
        int page = 0;
        for (const auto& [view, choice] : inBothViews(choices)) {
            form->setUnitView(view);
            const QString name =
                choice.material + QLatin1Char(' ') + choice.thickness + QLatin1Char(' ') +
                choice.electrode +
                (view == quorvane::UnitView::Metric ? QStringLiteral(", metric") : QString());
            quorvane::ui::test::makeChoice(*form, choice);
            for (const char* unit : {"Option1", "Option2", "Option3"}) {
                form->findChild<QRadioButton*>(QString::fromLatin1(unit))->click();
                ticks->endQuiet();
                checkTexts(name + QStringLiteral(", announced"), {announcement->message()});
            }
            form->speakSettings();
            checkTexts(name + QStringLiteral(", spoken"), {announcement->message()});
            checkTexts(name + QStringLiteral(", reason"), {line->reason(), line->wireTypeText()});
            form->copySettings();
            checkTexts(name + QStringLiteral(", card"),
                       QApplication::clipboard()->text().split(QLatin1Char('\n')));
            ticks->endMessageTime();
            desk->file = dir.filePath(QStringLiteral("settings-%1.pdf").arg(++page));
            quorvane::ui::test::action(*form, "mnuprint")->trigger();
            QVERIFY2(desk->failures.isEmpty(), qPrintable(desk->failures.join('\n')));
            checkTexts(name + QStringLiteral(", printed"),
                       quorvane::ui::test::readPdf(desk->file).lines);
        }
        // Boxes that go back to "Please Specify" are said by name.
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "CO2", ".035"});
        ticks->endQuiet();
        quorvane::ui::test::makeChoice(
            *form, {1, "Aluminum", "Please Specify", "Please Specify", "Please Specify"});
        ticks->endQuiet();
        checkTexts(QStringLiteral("cleared boxes"), {announcement->message()});
    }

private:
    // Fails with every text that holds plain words.
    void checkTexts(const QString& where, const QStringList& texts) {
        QStringList slipped;
        for (const QString& text : texts) {
            if (const QStringList words = plainWords(text, m_kept); !words.isEmpty()) {
                slipped << QStringLiteral("  \"%1\" (%2)").arg(text, words.join(QLatin1Char(' ')));
            }
        }
        slipped.removeDuplicates();
        QVERIFY2(slipped.isEmpty(),
                 qPrintable(where + QStringLiteral(": texts that skip the translation:\n") +
                            slipped.join(QLatin1Char('\n'))));
    }

    QStringList m_kept;
};

QTEST_MAIN(PseudoTranslationTest)
#include "pseudo_translation_test.moc"
