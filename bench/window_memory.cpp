// window-memory: opens and closes the Deposition Rate, About and Settings
// Chart windows many times offscreen, as a user does from the menus of the
// main window, and prints the program's resident memory (VmRSS) after the
// warm-up opens and closes of each window and after the counted ones that
// follow, with the growth between them and the goal for that growth.
//
//   window-memory [--cycles N]
//
// Each cycle opens the window through its menu, as the keyboard does (the
// menu opens with its first item current and is painted), lets the window be
// laid out and painted, closes it and delivers the deletion that closing
// schedules. Every window is opened and closed once before any is measured.
// The Deposition Rate and About windows are then measured from their first
// cycle over 500 in all, the chart from its 100th over 2,000 more; --cycles
// sets the counted cycles of every window. The figures are a benchmark: the exit
// status is 0 whenever they could be measured, whatever they are.

#include <malloc.h>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPixmapCache>
#include <QPointer>
#include <QWidget>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tables/sections.h"
#include "ui/main/form1.h"
#include "ui/shared/fonts.h"
#include "ui/shared/program_icon.h"
#include "ui/shared/style.h"
#include "ui/shared/tick_source.h"

namespace {

// The resident memory of this process in kilobytes, from /proc/self/status.
std::optional<long> residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            const char* first = line.c_str() + 6;
            while (*first == ' ' || *first == '\t') {
                ++first;
            }
            long value = 0;
            const auto [end, error] = std::from_chars(first, line.c_str() + line.size(), value);
            if (error == std::errc() && end != first) {
                return value;
            }
        }
    }
    return std::nullopt;
}

// Delivers everything that is due now: show, expose and paint events, then
// the deletions that closing a window schedules.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The one visible top-level window of that design name, if it is open.
QWidget* openWindowNamed(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// Opens the window as the keyboard does, through its menu: the menu opens
// with its first item current (Alt and the menu's letter), is painted, and
// the item is picked; then the window is painted and closed.
bool cycle(QAction& item, const QString& windowName) {
    QMenu* menu = nullptr;
    for (QObject* object : item.associatedObjects()) {
        if (auto* found = qobject_cast<QMenu*>(object); found != nullptr) {
            menu = found;
        }
    }
    if (menu == nullptr || menu->actions().isEmpty()) {
        return false;
    }
    menu->popup(QPoint(0, 0));
    menu->setActiveAction(menu->actions().first());
    settle();
    menu->repaint();
    menu->hide();
    item.trigger();
    QPointer<QWidget> window = openWindowNamed(windowName);
    if (window.isNull()) {
        return false;
    }
    settle();
    window->repaint();
    window->close();
    settle();
    return window.isNull();
}

struct Figures {
    long first = 0;
    long last = 0;
};

// `warmUp` cycles, the first figure, `counted` cycles more, the last figure.
std::optional<Figures> measure(QAction& item, const QString& windowName, int warmUp, int counted) {
    Figures figures;
    for (int i = 0; i < warmUp; ++i) {
        if (!cycle(item, windowName)) {
            return std::nullopt;
        }
    }
    const std::optional<long> first = residentKilobytes();
    for (int i = 0; i < counted; ++i) {
        if (!cycle(item, windowName)) {
            return std::nullopt;
        }
    }
    const std::optional<long> last = residentKilobytes();
    if (!first || !last) {
        return std::nullopt;
    }
    figures.first = *first;
    figures.last = *last;
    return figures;
}

double megabytes(long kilobytes) {
    return static_cast<double>(kilobytes) / 1024.0;
}

// The counted cycles that --cycles asks for; 0 without it, -1 when the
// command line is wrong.
int parseCycles(int argc, char* argv[]) {
    int cycles = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--cycles" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), cycles);
            if (error != std::errc() || end != value.data() + value.size() || cycles < 1) {
                std::fprintf(stderr, "window-memory: --cycles needs a whole number above 0\n");
                return -1;
            }
        } else {
            std::fprintf(stderr, "usage: window-memory [--cycles N]\n");
            return -1;
        }
    }
    return cycles;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program's own start-up: its style, icon and fonts.
    const bool styleChosen = quorvane::ui::styleChosenByUser(argc, argv);
    QApplication app(argc, argv);
    quorvane::ui::useProgramStyle(styleChosen);
    QApplication::setWindowIcon(quorvane::ui::programIcon());
    quorvane::ui::installFontSubstitutions();
    const int cycles = parseCycles(argc, argv);
    if (cycles < 0) {
        return 2;
    }

    quorvane::ui::Form1 form(quorvane::parameterTable(),
                             std::make_unique<quorvane::ui::SteppedTicks>());
    form.show();
    // A choice whose section fills the chart: steel, plate, with its gas.
    for (const auto& [box, text] :
         {std::pair{quorvane::Box::Material, "Steel"}, std::pair{quorvane::Box::Thickness, "1/8"},
          std::pair{quorvane::Box::Gas, "AR 98% / CO2 2%"},
          std::pair{quorvane::Box::Electrode, ".035"}}) {
        form.box(box).setText(text);
        form.inputHappened();
    }
    settle();

    struct Row {
        const char* title;
        const char* item;
        const char* window;
        int warmUp;
        int counted;
        double goalMegabytes;
    };
    const Row rows[] = {{"Deposition Rate", "mnurate", "Form2", 1, 499, 2.0},
                        {"About", "mnuabout", "Form3", 1, 499, 2.0},
                        {"Settings Chart", "mnuchart", "SettingsChart", 100, 2000, 0.2}};
    std::printf(
        "Opening and closing each window (VmRSS, MB, after the warm-up cycles and after "
        "the counted ones)\n");
    std::printf("%-16s %8s %8s %10s %10s %8s %8s\n", "window", "warm-up", "counted", "after warm",
                "after last", "growth", "goal");
    // Each window and its menu once first, so that what the program makes
    // once for all (fonts, the menus' own windows) is in every figure.
    for (const Row& row : rows) {
        auto* item = form.findChild<QAction*>(QString::fromLatin1(row.item));
        if (item == nullptr || !cycle(*item, QString::fromLatin1(row.window))) {
            std::fprintf(stderr, "window-memory: the %s window did not open and close\n",
                         row.title);
            return 1;
        }
    }
    for (const Row& row : rows) {
        auto* item = form.findChild<QAction*>(QString::fromLatin1(row.item));
        const int counted = cycles > 0 ? cycles : row.counted;
        const std::optional<Figures> figures =
            item != nullptr ? measure(*item, QString::fromLatin1(row.window), row.warmUp, counted)
                            : std::nullopt;
        if (!figures) {
            std::fprintf(stderr, "window-memory: the %s window did not open and close\n",
                         row.title);
            return 1;
        }
        const double growth = megabytes(figures->last - figures->first);
        std::printf("%-16s %8d %8d %10.1f %10.1f %8.2f %8.1f%s\n", row.title, row.warmUp, counted,
                    megabytes(figures->first), megabytes(figures->last), growth, row.goalMegabytes,
                    growth <= row.goalMegabytes ? "" : "  over the goal");
    }
    // How much of what is left is Qt's cache of drawn pixmaps: the heap's
    // free pages are handed back first, so that the second figure is the
    // cache's alone.
    malloc_trim(0);
    const std::optional<long> trimmed = residentKilobytes();
    QPixmapCache::clear();
    malloc_trim(0);
    const std::optional<long> cleared = residentKilobytes();
    if (trimmed && cleared) {
        std::printf("clearing the pixmap cache then frees %.1f MB\n",
                    megabytes(*trimmed - *cleared));
    }
    form.close();
    return 0;
}
