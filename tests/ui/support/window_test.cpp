/*
 * Records the application's style and palette before the first test, and restores them after each
 * test function.
 */
#include "support/window_test.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "support/windows.h"
#include "ui/shared/fonts.h"
#include "ui/shared/zoom.h"

namespace quorvane::ui::test {

void WindowTest::initTestCase() {
    installFontSubstitutions();
    m_desktopPalette = QApplication::palette();
    m_style = QApplication::style()->name();
}

void WindowTest::cleanup() {
    // Closing the active popup can make the one beneath it active, hence the loop.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    closeAllWindows();
    zoomToActualSize();
    if (QApplication::style()->name() != m_style) {
        QApplication::setStyle(QStyleFactory::create(m_style));
    }
    // Comes after the style, because setting a style can replace the palette.
    QApplication::setPalette(m_desktopPalette);
}

}  // namespace quorvane::ui::test
