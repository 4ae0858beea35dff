/*
 * Measures text contrast from pixels: a window is grabbed once into an image, and each text's
 * rectangle in it is searched for its commonest colour and the colour that stands out most from
 * that. paintedTexts() walks the window and its children and hands each known kind of widget to a
 * helper, which works out where the text lies and calls Sampler::sample(). The sampler maps that
 * rectangle to image pixels and collects the results. paintedContrastProblems() then turns the
 * poor ones into messages.
 */
#include "support/painted_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QtMath>

#include "support/legibility.h"
#include "ui/deposition/inches_per_pound_view.h"

namespace quorvane::ui::test {

namespace {

QString describe(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// "Save && &Close" becomes "Save & Close": the doubled ampersand is parked as \x01 while the
// single ones are removed, then put back. Removing first would lose the literal one too.
QString withoutAccessKeys(QString text) {
    // "&&" is a literal ampersand; a single "&" marks the access key.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The rectangle a text takes in a box, laid out as the widgets lay it out.
QRect textRect(const QFont& font, const QRect& box, int flags, const QString& text) {
    // A text too long for its box is cut to the box, so that pixels of neighbouring widgets don't
    // enter the count. The flags don't include Qt::TextShowMnemonic, so an "&" left in the text
    // would be measured as a character.
    return QFontMetrics(font).boundingRect(box, flags, text).intersected(box);
}

// Holds one picture of the window, taken on construction; later changes to the window don't show
// in the samples. The window must outlive the sampler, which keeps a reference to it for mapping
// coordinates.
class Sampler {
public:
    explicit Sampler(QWidget& window) : m_window(window) {
        // RGB32 stores each pixel in 32 bits, which lets sample() read a scan line as an array of
        // QRgb.
        m_image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        m_scale = m_image.devicePixelRatio();
    }

    // Samples a text whose rectangle is given in `widget`'s coordinates.
    void sample(const QString& what, const QWidget& widget, const QRect& rect) {
        if (rect.isEmpty()) {
            return;
        }
        const QRect inWindow(widget.mapTo(&m_window, rect.topLeft()), rect.size());
        // Logical coordinates become device pixels, rounded outwards so that no partly covered
        // edge is lost. At scale 1.5, a text from x = 3 to 7 covers pixels 4 to 11: floor(4.5),
        // and ceil(8 * 1.5) - 1. The +1 and -1 are there because QRect's right and bottom are the
        // last pixels inside it.
        const QRect pixels =
            QRect(QPoint(qFloor(inWindow.left() * m_scale), qFloor(inWindow.top() * m_scale)),
                  QPoint(qCeil((inWindow.right() + 1) * m_scale) - 1,
                         qCeil((inWindow.bottom() + 1) * m_scale) - 1))
                .intersected(m_image.rect());
        QHash<QRgb, int> counts;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                // Forces the unused top byte to one value, so that equal colours share one key.
                ++counts[line[x] | 0xff000000U];
            }
        }
        // If the rectangle lies wholly outside the image, nothing is counted and the background
        // stays black with ink to match, which is later reported as no text painted.
        QRgb background = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                background = it.key();
                most = it.value();
            }
        }
        // Ink starts as the background at 1.0, the ratio of a colour to itself. A rectangle of a
        // single colour therefore leaves the two equal.
        PaintedText text{what, QColor(background), QColor(background), 1.0};
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            // Antialiased edges blend ink and background, so the highest ratio picks the full
            // strokes over the blends.
            const double ratio = contrastRatio(QColor(it.key()), text.background);
            if (ratio > text.contrast) {
                text.ink = QColor(it.key());
                text.contrast = ratio;
            }
        }
        m_texts << text;
    }

    [[nodiscard]] QList<PaintedText> texts() const { return m_texts; }

private:
    QWidget& m_window;
    QImage m_image;
    qreal m_scale = 1.0;
    QList<PaintedText> m_texts;
};

// A window that hasn't been shown counts as hidden even to itself, so it is let in by identity.
// isVisibleTo() likewise accepts children that would appear once the window is shown.
bool shown(const QWidget& widget, const QWidget& window) {
    return &widget == &window || widget.isVisibleTo(&window);
}

// What each kind of widget paints as text, sampled where it paints it.
void sampleLabel(Sampler& sampler, const QLabel& label) {
    if (!label.text().isEmpty() && !label.hasSelectedText()) {
        const int flags =
            static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        sampler.sample(describe(label), label,
                       textRect(label.font(), label.contentsRect(), flags, label.text()));
    }
}

void sampleButton(Sampler& sampler, const QAbstractButton& button) {
    const QString text = withoutAccessKeys(button.text());
    if (!text.isEmpty()) {
        sampler.sample(describe(button), button,
                       textRect(button.font(), button.rect(), Qt::AlignCenter, text));
    }
}

void sampleEdit(Sampler& sampler, const QLineEdit& edit) {
    if (!edit.text().isEmpty() && !edit.hasSelectedText()) {
        // The edit inside a combo box is a child widget, so the report names the box that the
        // reader knows.
        const QString name =
            edit.parentWidget() != nullptr ? describe(*edit.parentWidget()) : describe(edit);
        sampler.sample(name, edit,
                       textRect(edit.font(), edit.contentsRect().adjusted(2, 0, -2, 0),
                                Qt::AlignLeft | Qt::AlignVCenter, edit.text()));
    }
}

void sampleMenuBar(Sampler& sampler, const QMenuBar& bar) {
    // An action with an empty geometry yields an empty rectangle, which sample() drops.
    for (QAction* action : bar.actions()) {
        sampler.sample(QStringLiteral("menu bar ") + action->text(), bar,
                       textRect(bar.font(), bar.actionGeometry(action), Qt::AlignCenter,
                                withoutAccessKeys(action->text())));
    }
}

void sampleMenu(Sampler& sampler, const QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || action == menu.activeAction()) {
            continue;
        }
        // The whole row is sampled, less its outermost pixels, so a check mark or shortcut in it
        // counts along with the caption.
        const QRect row = menu.actionGeometry(action);
        sampler.sample(QStringLiteral("menu item ") + action->text(), menu,
                       row.adjusted(2, 1, -2, -1));
    }
}

void sampleSheet(Sampler& sampler, const InchesPerPoundView& sheet) {
    const QAbstractItemModel* model = sheet.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || sheet.selectionModel()->isSelected(index)) {
                continue;
            }
            const auto alignment = index.data(Qt::TextAlignmentRole).toInt();
            // Cells are numbered from 1 in reports: row 0, column 2 is "sheet cell 1,3". The
            // viewport is passed, not the sheet, because the rectangle is taken in the viewport's
            // coordinates.
            sampler.sample(QStringLiteral("sheet cell %1,%2").arg(row + 1).arg(column + 1),
                           *sheet.viewport(),
                           textRect(index.data(Qt::FontRole).value<QFont>(), sheet.textArea(index),
                                    alignment | Qt::TextSingleLine, text));
        }
    }
}

}  // namespace

QList<PaintedText> paintedTexts(QWidget& window) {
    Sampler sampler(window);
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren() leaves out the window itself, which matters when the window passed in is a
    // QMenu.
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        // Child windows, such as dialogs and pop-up menus, aren't part of the window's grab, so
        // sampling them would read unrelated pixels.
        if (!shown(*widget, window) || (widget != &window && widget->isWindow())) {
            continue;
        }
        // Other kinds of widget are passed over without a message; a new kind that paints its own
        // text needs a branch here.
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            sampleLabel(sampler, *label);
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            sampleButton(sampler, *button);
        } else if (const auto* edit = qobject_cast<QLineEdit*>(widget)) {
            sampleEdit(sampler, *edit);
        } else if (const auto* bar = qobject_cast<QMenuBar*>(widget)) {
            sampleMenuBar(sampler, *bar);
        } else if (const auto* menu = qobject_cast<QMenu*>(widget)) {
            sampleMenu(sampler, *menu);
        } else if (const auto* sheet = qobject_cast<InchesPerPoundView*>(widget)) {
            sampleSheet(sampler, *sheet);
        }
    }
    return sampler.texts();
}

QStringList paintedContrastProblems(QWidget& window) {
    QStringList problems;
    for (const PaintedText& text : paintedTexts(window)) {
        // Tested first, so that a text that left no mark gets its own message and not a ratio of
        // 1.00. A caller also gets an empty list when no text was sampled.
        if (text.ink == text.background) {
            problems << QStringLiteral("%1: no text painted on %2")
                            .arg(text.what, text.background.name());
        } else if (text.contrast < minimumContrast) {
            problems << QStringLiteral("%1: %2 on %3 is %4 : 1")
                            .arg(text.what, text.ink.name(), text.background.name())
                            .arg(text.contrast, 0, 'f', 2);
        }
    }
    return problems;
}

}  // namespace quorvane::ui::test
