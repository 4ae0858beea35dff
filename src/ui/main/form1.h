#pragma once

#include <QLocale>
#include <QMainWindow>
#include <QString>
#include <memory>
#include <string>

#include "core/choice_reason.h"
#include "core/lookup.h"
#include "core/metric_view.h"
#include "core/parameter_table.h"
#include "core/window_port.h"
#include "ui/main/lookup_driver.h"
#include "ui/main/main_panel.h"
#include "ui/main/results_voice.h"
#include "ui/shared/settings_store.h"
#include "ui/shared/tick_source.h"

class QAction;
class QCloseEvent;

namespace quorvane::ui {

class ChoiceOnScreen;
class MessageLine;

// The main window: the shell of its parts. The panel (MainPanel) holds the
// controls and is the window port, the driver (LookupDriver) runs the lookup
// over it, and the voice (ResultsVoice) copies, speaks, announces and prints
// the results; the window itself has the menus, the message line, its place
// on the screen and its closing. It owns the lookup for its whole life; the
// port is the panel's, so only the lookup writes the outputs.
//
// Every control carries its design name as its object name ("Combo1",
// "Label2", "Option1", "Command1", "mnumig", ...). The members of a control
// array ("Label1", "mnumig") share their name and carry their number in the
// "index" property.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // The client area below the menu bar, in twips.
    static constexpr int clientWidthTwips = MainPanel::clientWidthTwips;
    static constexpr int clientHeightTwips = MainPanel::clientHeightTwips;
    // Builds the window over the table, places it on its screen and runs the
    // lookup's start-up; the tick source, which the window takes over, runs
    // from here until the window closes.
    Form1(const ParameterTable& table, std::unique_ptr<TickSource> ticks,
          QWidget* parent = nullptr);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    [[nodiscard]] const Lookup& lookup() const { return m_driver.lookup(); }
    // The window as the lookup sees it, to read.
    [[nodiscard]] const MainWindowPort& port() const { return m_panel; }
    // A choice box as the user types into it or picks from it.
    [[nodiscard]] ChoiceBox& box(Box which) { return m_panel.choiceBox(which); }
    // The choice on screen, as the other windows see it.
    [[nodiscard]] ChoiceOnScreen& choice() { return m_driver; }
    // The object name of the output label of a field ("Label5" is the travel
    // speed); a box's is designName(Box).
    [[nodiscard]] static QString outputName(OutputField field) {
        return MainPanel::outputName(field);
    }

    // Something the user did may have changed the choice: runs a Timer2 tick
    // and then a Timer1 tick at once, which settles the outputs for the choice
    // on screen, and then raises inputSettled(). The window calls it after
    // every edit or pick in a box, wire-type pick and unit pick. Ignored while
    // the lookup runs, so that what the lookup writes never starts another
    // lookup.
    void inputHappened() { m_driver.inputHappened(); }

    // Ctrl+Shift+C, Ctrl+Shift+S and File > Print (Ctrl+P); see ResultsVoice.
    void copySettings() const { m_voice->copySettings(); }

    // The metric view (Options > Metric Units) or the inch view: the same
    // rows, shown in millimetres, metres per minute and kilograms per hour,
    // or as the tables have them. The window starts in the inch view.
    // Turning the metric view on shows the travel speed in CM / M. The
    // choice and its results stay on screen.
    void setUnitView(UnitView view);
    [[nodiscard]] UnitView shownUnitView() const { return m_view; }
    // Starts in the view the store keeps, or where it keeps none, the
    // locale's (localeUnitView), and keeps each change of it in the store.
    void rememberUnitView(const SettingsStore& store, const QLocale& locale = QLocale::system());
    void speakSettings() const { m_voice->speakSettings(); }
    void printSettings() { m_voice->printSettings(); }

signals:
    // After the tick pair of each input, with the outputs of the new choice on
    // screen.
    void inputSettled();
    // After a change of the view.
    void unitViewChanged(quorvane::UnitView view);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // The window's size for its client area at the zoom, with the menu bar
    // above it and the message line below.
    void fitToClient();
    // Once the choice or what it shows has changed: the reason and the wire
    // type on the message line, and the material box's description under
    // flux-cored wire.
    void followReason();
    void wireTypePicked(QAction* action);

    TickSource* m_ticks;
    MainPanel m_panel;
    LookupDriver m_driver;
    MessageLine* m_messageLine = nullptr;
    ReasonFollower m_reasonFollower;
    // What the message line last said of a typed text, and whether it words
    // the reason again at the next step although nothing else changed.
    std::string m_shownNote;
    bool m_rewordReason = false;
    UnitView m_view = UnitView::Inch;
    QAction* m_metricItem = nullptr;
    std::unique_ptr<ResultsVoice> m_voice;
};

}  // namespace quorvane::ui
