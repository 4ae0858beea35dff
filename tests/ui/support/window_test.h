#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

namespace quorvane::ui::test {

// The fixture of the window tests: the layout fonts are installed once, and
// after every test function the open popups and windows are closed, the zoom
// is back at 100 % and the desktop's style and palette are put back as they
// were at the start. A test class derives from it and adds its own test
// functions; one that needs more set-up defines its own initTestCase() and
// calls this one first.
class WindowTest : public QObject {
    Q_OBJECT

protected slots:
    void initTestCase();
    void cleanup();

protected:
    // The desktop's palette as the test began.
    [[nodiscard]] const QPalette& desktopPalette() const { return m_desktopPalette; }

private:
    QPalette m_desktopPalette;
    QString m_style;
};

}  // namespace quorvane::ui::test
