// window-memory: opens and closes the Deposition Rate and About windows many
// times offscreen, as a user does from the menus of the main window, and
// prints the program's resident memory (VmRSS) after the first open and close
// and after the last, with the growth between them.
//
//   window-memory [--cycles N]
//
// Each cycle opens the window through its menu item, lets it be laid out and
// painted, closes it and delivers the deletion that closing schedules. The
// figures are a benchmark: the exit status is 0 whenever they could be
// measured, whatever they are.

#include <malloc.h>
#include <QAction>
#include <QApplication>
#include <QEvent>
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

// Opens the window through the menu item, paints it and closes it.
bool cycle(QAction& item, const QString& windowName) {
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

std::optional<Figures> measure(QAction& item, const QString& windowName, int cycles) {
    Figures figures;
    if (!cycle(item, windowName)) {
        return std::nullopt;
    }
    const std::optional<long> first = residentKilobytes();
    for (int i = 1; i < cycles; ++i) {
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

int parseCycles(int argc, char* argv[]) {
    int cycles = 500;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--cycles" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), cycles);
            if (error != std::errc() || end != value.data() + value.size() || cycles < 2) {
                std::fprintf(stderr, "window-memory: --cycles needs a whole number above 1\n");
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
    settle();

    struct Row {
        const char* title;
        const char* item;
        const char* window;
    };
    const Row rows[] = {{"Deposition Rate", "mnurate", "Form2"}, {"About", "mnuabout", "Form3"}};
    std::printf("Opening and closing each window %d times (VmRSS, MB; goal: growth within 2 MB)\n",
                cycles);
    std::printf("%-16s %14s %14s %10s\n", "window", "after first", "after last", "growth");
    for (const Row& row : rows) {
        auto* item = form.findChild<QAction*>(QString::fromLatin1(row.item));
        const std::optional<Figures> figures =
            item != nullptr ? measure(*item, QString::fromLatin1(row.window), cycles)
                            : std::nullopt;
        if (!figures) {
            std::fprintf(stderr, "window-memory: the %s window did not open and close\n",
                         row.title);
            return 1;
        }
        std::printf("%-16s %14.1f %14.1f %10.1f\n", row.title, megabytes(figures->first),
                    megabytes(figures->last), megabytes(figures->last - figures->first));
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
