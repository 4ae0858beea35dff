#include "ui/shared/zoom.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QPixmapCache>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "ui/shared/placement.h"
#include "ui/shared/twips.h"

namespace quorvane::ui {

namespace {

// The properties by which a widget keeps its design at 100 %.
constexpr const char* twipsProperty = "quorvaneTwips";
constexpr const char* fontProperty = "quorvaneFont";
constexpr const char* contentProperty = "quorvaneContentTwips";
constexpr const char* windowFontProperty = "quorvaneZoomedWindowFont";
constexpr const char* menuZoomedProperty = "quorvaneZoomedMenu";

int currentPercent = zoomSteps.front();

// Tells the windows' own parts that the zoom changed.
class ZoomNotifier final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changed();
};

ZoomNotifier& notifier() {
    static auto* const instance = new ZoomNotifier(qApp);
    return *instance;
}

QFont zoomed(QFont font) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * zoomFactor());
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(qRound(font.pixelSize() * zoomFactor()));
    }
    return font;
}

QSize contentPixels(const QWidget& content, QSize twips) {
    return {twipsToPixels(content, twips.width()), twipsToPixels(content, twips.height())};
}

void applyWindowFont(QWidget& window) {
    if (zoomPercent() == zoomSteps.front()) {
        window.setFont(QFont());
    } else {
        window.setFont(zoomed(QApplication::font()));
    }
}

// A menu (of the menu bar, or a context menu) is a window of its own, which
// takes the application's font rather than that of the window it belongs
// to: it takes the zoom on the application's.
void zoomMenuFont(QMenu& menu) {
    if (zoomPercent() == zoomSteps.front()) {
        if (menu.property(menuZoomedProperty).toBool()) {
            menu.setFont(QFont());
            menu.setProperty(menuZoomedProperty, QVariant());
        }
        return;
    }
    menu.setFont(zoomed(QApplication::font(&menu)));
    menu.setProperty(menuZoomedProperty, true);
}

// Gives each menu made while the zoom is above 100 % the zoom as it is first
// laid out (a context menu is made each time it opens).
class MenuZoom final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                zoomMenuFont(*menu);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void followMenus() {
    static const bool installed = [] {
        qApp->installEventFilter(new MenuZoom(qApp));
        return true;
    }();
    (void)installed;
}

// Lays one window out again at the zoom.
void relayOut(QWidget& window) {
    if (auto* menu = qobject_cast<QMenu*>(&window)) {
        zoomMenuFont(*menu);
        return;
    }
    if (window.property(windowFontProperty).toBool()) {
        applyWindowFont(window);
    }
    QList<QWidget*> parts = window.findChildren<QWidget*>();
    parts.prepend(&window);
    QSize wanted;
    QSize contentSize;
    for (QWidget* part : std::as_const(parts)) {
        const QVariant font = part->property(fontProperty);
        if (font.isValid()) {
            part->setFont(zoomed(font.value<QFont>()));
        }
        const QVariant twips = part->property(twipsProperty);
        if (twips.isValid()) {
            part->setGeometry(twipsToPixels(*part, twips.toRect()));
        }
        const QVariant content = part->property(contentProperty);
        if (content.isValid()) {
            contentSize = contentPixels(*part, content.toSize());
            // The window as large as the content needs, around the scroll
            // area it is shown in.
            auto* area = qobject_cast<QAbstractScrollArea*>(
                part->parentWidget() != nullptr ? part->parentWidget()->parentWidget() : nullptr);
            if (area != nullptr) {
                wanted = contentSize + (window.size() - area->maximumViewportSize());
            }
        }
    }
    if (wanted.isValid()) {
        window.resize(wanted.boundedTo(window.maximumSize()));
        if (window.layout() != nullptr) {
            window.layout()->activate();
        }
    }
    keepOnScreen(window);
}

// The window's content area at the zoom.
void resizeContent(QWidget& window) {
    for (QWidget* part : window.findChildren<QWidget*>()) {
        const QVariant content = part->property(contentProperty);
        if (content.isValid()) {
            part->resize(contentPixels(*part, content.toSize()));
        }
    }
}

QShortcut* addKey(QWidget& window, const QKeySequence& key, void (*step)()) {
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, step);
    return shortcut;
}

}  // namespace

int zoomPercent() {
    return currentPercent;
}

qreal zoomFactor() {
    return currentPercent / 100.0;
}

int setZoomPercent(int percent) {
    const auto* const above = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), percent);
    const int step = above == zoomSteps.begin() ? zoomSteps.front() : *std::prev(above);
    if (step == currentPercent) {
        return step;
    }
    currentPercent = step;
    followMenus();
    // What the style drew at the old step is drawn again at the new one.
    QPixmapCache::clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        relayOut(*window);
    }
    emit notifier().changed();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The window's parts take its new size now, not at the next turn of
        // the event loop; then the content takes its own, so that its
        // scroll area shows a scroll bar only where the window could not
        // grow enough.
        if (window->layout() != nullptr) {
            window->layout()->activate();
        }
        resizeContent(*window);
        keepOnScreen(*window);
        window->update();
    }
    return step;
}

void zoomIn() {
    const auto* const next = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), currentPercent);
    if (next != zoomSteps.end()) {
        setZoomPercent(*next);
    }
}

void zoomOut() {
    const auto* const at = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), currentPercent);
    if (at != zoomSteps.begin()) {
        setZoomPercent(*std::prev(at));
    }
}

void zoomToActualSize() {
    setZoomPercent(zoomSteps.front());
}

void followZoom(QObject& context, std::function<void()> relayout) {
    QObject::connect(&notifier(), &ZoomNotifier::changed, &context, std::move(relayout));
}

void setZoomedFont(QWidget& widget, const QFont& font) {
    widget.setProperty(fontProperty, font);
    widget.setFont(zoomed(font));
}

void placeInTwips(QWidget& widget, QRect twips) {
    widget.setProperty(twipsProperty, twips);
    widget.setGeometry(twipsToPixels(widget, twips));
}

void sizeContentInTwips(QWidget& content, QSize designTwips) {
    content.setProperty(contentProperty, designTwips);
    content.resize(contentPixels(content, designTwips));
}

void zoomWindowFont(QWidget& window) {
    window.setProperty(windowFontProperty, true);
    if (zoomPercent() != zoomSteps.front()) {
        applyWindowFont(window);
    }
}

QList<QKeySequence> zoomInKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
}

QKeySequence zoomOutKey() {
    return {Qt::CTRL | Qt::Key_Minus};
}

QKeySequence actualSizeKey() {
    return {Qt::CTRL | Qt::Key_0};
}

void addZoomKeys(QWidget& window) {
    for (const QKeySequence& key : zoomInKeys()) {
        addKey(window, key, &zoomIn);
    }
    addKey(window, zoomOutKey(), &zoomOut);
    addKey(window, actualSizeKey(), &zoomToActualSize);
}

}  // namespace quorvane::ui

#include "zoom.moc"
