#include <QApplication>
#include <QString>
#include <memory>

#include "tables/sections.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/program_icon.h"
#include "ui/tick_source.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // The display name is left to default to the application name: set
    // explicitly, the platform would append it to every other window's caption.
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QApplication::setWindowIcon(quorvane::ui::programIcon());
    quorvane::ui::installFontSubstitutions();

    // The main window is discarded when it closes; the program ends when its
    // last window has closed, so a window opened from it may outlive it.
    // The program's parts: the recommendation tables, and the two 100 ms
    // timers that refresh the main window's settings.
    auto* form = new quorvane::ui::Form1(quorvane::parameterTable(),
                                         std::make_unique<quorvane::ui::TimerTicks>());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return QApplication::exec();
}
