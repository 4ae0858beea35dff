#include <QApplication>
#include <QString>
#include <memory>

#include "app/command_line.h"
#include "app/display_failure.h"
#include "tables/sections.h"
#include "ui/main/form1.h"
#include "ui/shared/fonts.h"
#include "ui/shared/high_contrast.h"
#include "ui/shared/program_end.h"
#include "ui/shared/program_icon.h"
#include "ui/shared/settings_store.h"
#include "ui/shared/style.h"
#include "ui/shared/tick_source.h"
#include "ui/shared/translation.h"
#include "version.h"

int main(int argc, char* argv[]) {
    quorvane::app::CommandLine commandLine(argc, argv);
    if (const auto status = commandLine.exitStatus()) {
        return *status;
    }
    // The style the user chose, if any, read from Qt's options before the
    // application object takes them.
    const bool styleChosen =
        quorvane::ui::styleChosenByUser(commandLine.qtArgc(), commandLine.qtArgv());
    quorvane::app::DisplayFailureWatch displayFailure;
    QApplication app(commandLine.qtArgc(), commandLine.qtArgv());
    displayFailure.started();
    quorvane::ui::useProgramStyle(styleChosen);
    // Where the desktop asks for high contrast, the program's own palette:
    // the desktop's palette does not carry it through to Qt.
    quorvane::ui::useHighContrast(quorvane::ui::desktopHighContrast());
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // The display name is left to default to the application name: set
    // explicitly, the platform would append it to every other window's caption.
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_FULL_VERSION));
    QApplication::setWindowIcon(quorvane::ui::programIcon());
    quorvane::ui::installFontSubstitutions();
    // The language of every text, the widgets' and the core's, before the
    // first window.
    quorvane::ui::installTranslation(quorvane::ui::requestedLanguage());
    // The figures the program works out, in the desktop's number format.
    quorvane::ui::useDesktopDecimalMark();
    quorvane::ui::endWithLastWindow();
    // The text size of the last run, kept at each step from now on.
    quorvane::ui::rememberZoom(quorvane::ui::SettingsStore(), app);

    // The main window over the recommendation tables, refreshed by two timers
    // at the tick interval. It is discarded when it closes; the program ends when its last
    // window has closed, so a window opened from it may outlive it.
    auto* form = new quorvane::ui::Form1(quorvane::parameterTable(),
                                         std::make_unique<quorvane::ui::TimerTicks>());
    form->setAttribute(Qt::WA_DeleteOnClose);
    // The view of the last run, or the locale's; kept at each change.
    form->rememberUnitView(quorvane::ui::SettingsStore());
    form->show();
    return QApplication::exec();
}
