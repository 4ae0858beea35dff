#pragma once

#include <QStatusBar>
#include <QString>
#include <chrono>
#include <cstdint>

class QLabel;

namespace quorvane::ui {

class TickSource;

// The main window's message line, below its client area: on the left why
// the choice on screen has no recommendation (a label of its own, which a
// menu's status tip does not clear, wrapping to a further line rather than
// cutting a sentence off), on the right the wire type; a passing message,
// such as "Settings copied", stands over the left part for its time, which
// the window's tick source measures. To assistive technology it is the
// window's status bar, the one that a screen reader reads on request.
class MessageLine final : public QStatusBar {
    Q_OBJECT

public:
    // How long a confirmation stays.
    static constexpr std::chrono::milliseconds confirmationTime{2000};
    // How long a notice that takes some reading stays.
    static constexpr std::chrono::milliseconds noticeTime{5000};

    // The line of `window`, timed by `ticks`.
    MessageLine(QWidget& window, TickSource& ticks);

    // The standing message: why the choice has no recommendation, or empty.
    // The window grows or shrinks by the height that the line gains or loses
    // with it, so that its client area keeps its size.
    void setReason(const QString& reason);
    [[nodiscard]] QString reason() const;
    // "Solid wire" (1) or "Flux-cored wire" (2), with the polarity to set
    // (see polarityText) as its tooltip and description.
    void setWireType(std::int16_t wireType, const QString& polarity);
    [[nodiscard]] QString wireTypeText() const;
    // Shows `message` over the standing one for `length`.
    void showPassing(const QString& message, std::chrono::milliseconds length);
    // The passing message shown, empty when none is.
    [[nodiscard]] QString passing() const { return currentMessage(); }

    // The line's height in a window `width` pixels wide.
    [[nodiscard]] int heightIn(int width) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_reason;
    QLabel* m_wireType;
    TickSource& m_ticks;
};

}  // namespace quorvane::ui
