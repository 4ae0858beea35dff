#include "ui/deposition/inches_per_pound_view.h"

#include <QFontMetrics>

#include <QAccessible>
#include <QAction>
#include <QBrush>
#include <QClipboard>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/deposition/sheet_layout.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/twips.h"
#include "ui/shared/zoom.h"

namespace quorvane::ui {

namespace {

// The padding between an aligned text and the side of its cell.
constexpr int paddingTwips = 30;

const SheetCell& cellAt(const QModelIndex& index) {
    return inchesPerPoundSheet()
        .at(static_cast<std::size_t>(index.row()))
        .at(static_cast<std::size_t>(index.column()));
}

Qt::Alignment alignmentOf(CellAlignment alignment) {
    switch (alignment) {
        case CellAlignment::Left:
            return Qt::AlignLeft | Qt::AlignBottom;
        case CellAlignment::Right:
            return Qt::AlignRight | Qt::AlignBottom;
        case CellAlignment::Centre:
            break;
    }
    return Qt::AlignHCenter | Qt::AlignBottom;
}

QFont sheetFont(CellWeight weight) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10.0 * zoomFactor());
    font.setBold(weight == CellWeight::Bold);
    return font;
}

// Paints one cell: background, text and, for the current cell of a focused
// view, a focus frame inside the edges. The edges are drawn by the view over
// all cells, since an edge on a grid line belongs to the cells on both sides.
class SheetCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* view = qobject_cast<const InchesPerPoundView*>(option.widget);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->fillRect(option.rect, selected ? option.palette.brush(QPalette::Highlight)
                                                : index.data(Qt::BackgroundRole).value<QBrush>());
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                 : index.data(Qt::ForegroundRole).value<QBrush>().color());
        const QRect area = view != nullptr ? view->textArea(index) : option.rect;
        const auto alignment =
            static_cast<Qt::Alignment>(index.data(Qt::TextAlignmentRole).toInt());
        painter->drawText(area, static_cast<int>(alignment) | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        if (option.state.testFlag(QStyle::State_HasFocus) && option.widget != nullptr) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = option.rect.adjusted(2, 2, -1, -1);
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.backgroundColor =
                option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
            option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter,
                                                  option.widget);
        }
        painter->restore();
    }
};

}  // namespace

InchesPerPoundModel::InchesPerPoundModel(QObject* parent) : QAbstractTableModel(parent) {}

int InchesPerPoundModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : sheetRowCount;
}

int InchesPerPoundModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : sheetColumnCount;
}

QVariant InchesPerPoundModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const SheetCell& cell = cellAt(index);
    switch (role) {
        case Qt::DisplayRole:
            return shownSheetText(cell.text);
        case Qt::FontRole:
            return sheetFont(cell.weight);
        case Qt::TextAlignmentRole:
            return static_cast<int>(alignmentOf(cell.alignment));
        case Qt::ForegroundRole:
            return QBrush(Qt::black);
        case Qt::BackgroundRole:
            return QBrush(Qt::white);
        case EdgesRole:
            return cell.edges;
        default:
            return {};
    }
}

Qt::ItemFlags InchesPerPoundModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

InchesPerPoundView::InchesPerPoundView(QWidget* parent) : CurrentCellVoice(parent) {
    setModel(new InchesPerPoundModel(this));
    setItemDelegate(new SheetCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setAutoScroll(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Not the text of the equation's denominator, which a screen reader reads
    // just before as the window opens.
    setAccessibleName(tr("Wire per pound by material and diameter"));

    // The sheet is black on white, and its selection white on blue, whatever
    // the desktop's colours are.
    QPalette sheetPalette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        sheetPalette.setColor(group, QPalette::Base, Qt::white);
        sheetPalette.setColor(group, QPalette::Text, Qt::black);
        sheetPalette.setColor(group, QPalette::Highlight, QColor(0, 90, 180));
        sheetPalette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(sheetPalette);

    const Sheet& sheet = inchesPerPoundSheet();
    for (int row = 0; row < sheetRowCount; ++row) {
        for (int column = 0; column < sheetColumnCount; ++column) {
            const int span = sheet.at(static_cast<std::size_t>(row))
                                 .at(static_cast<std::size_t>(column))
                                 .columnSpan;
            if (span > 1) {
                setSpan(row, column, 1, span);
            }
        }
    }

    auto* copy = new QAction(tr("&Copy"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &InchesPerPoundView::copySelection);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    layOutCells();
    followZoom(*this, [this] { layOutCells(); });
    // The cursor starts on the first figure, Mild Steel's at .030, which the
    // sheet's focus reads first; nothing is selected.
    selectionModel()->setCurrentIndex(model()->index(firstFigureRow, firstFigureColumn),
                                      QItemSelectionModel::NoUpdate);
}

void InchesPerPoundView::layOutCells() {
    // Sections are sized from their edges in twips, so that the grid as a
    // whole keeps its size at any DPI.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    const qreal dpiX = logicalDpiX() * zoomFactor();
    const qreal dpiY = logicalDpiY() * zoomFactor();
    int edge = 0;
    for (int column = 0; column < sheetColumnCount; ++column) {
        const int next = edge + sheetColumnWidthsTwips.at(static_cast<std::size_t>(column));
        setColumnWidth(column, twipsToPixels(next, dpiX) - twipsToPixels(edge, dpiX));
        edge = next;
    }
    for (int row = 0; row < sheetRowCount; ++row) {
        const int top = row * sheetRowHeightTwips;
        setRowHeight(row,
                     twipsToPixels(top + sheetRowHeightTwips, dpiY) - twipsToPixels(top, dpiY));
    }
    m_padding = std::max(1, twipsToPixels(paddingTwips, dpiX));
}

QRect InchesPerPoundView::textArea(const QModelIndex& index) const {
    // The first column and row of a cell's pixels carry its left and top
    // edges (the right and bottom edges lie on the next cell's first pixels).
    QRect area = visualRect(index).adjusted(1, 1, 0, 0);
    const auto alignment = static_cast<Qt::Alignment>(index.data(Qt::TextAlignmentRole).toInt());
    // The padding gives way where a text would not fit beside it: a font
    // grown by the zoom is a pixel or two wider than the cell grew.
    const int width = QFontMetrics(index.data(Qt::FontRole).value<QFont>())
                          .horizontalAdvance(index.data(Qt::DisplayRole).toString());
    const int padding = std::clamp(area.width() - width, 0, m_padding);
    if (alignment.testFlag(Qt::AlignLeft)) {
        area.setLeft(area.left() + padding);
    } else if (alignment.testFlag(Qt::AlignRight)) {
        area.setRight(area.right() - padding);
    }
    return area;
}

void InchesPerPoundView::copySelection() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return;
    }
    int top = sheetRowCount;
    int bottom = -1;
    int left = sheetColumnCount;
    int right = -1;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QStringList lines;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int column = left; column <= right; ++column) {
            cells << model()->index(row, column).data(Qt::DisplayRole).toString();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

bool InchesPerPoundView::rowHeaderChanged(int from, int to) const {
    return sheetRowHeaderChanged(from, to);
}

void InchesPerPoundView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);

    // Each edge is a one-pixel line on a grid line: a cell's left and top
    // edges on its own first pixels, its right and bottom edges on the first
    // pixels of the cells beyond, so that the edges of neighbours coincide.
    QPainter painter(viewport());
    const QColor ink(Qt::black);
    for (int row = 0; row < sheetRowCount; ++row) {
        for (int column = 0; column < sheetColumnCount; ++column) {
            const QModelIndex index = model()->index(row, column);
            const auto edges = index.data(InchesPerPoundModel::EdgesRole).toUInt();
            if (edges == NoEdges) {
                continue;
            }
            const QRect cell = visualRect(index);
            if ((edges & LeftEdge) != 0U) {
                painter.fillRect(QRect(cell.left(), cell.top(), 1, cell.height() + 1), ink);
            }
            if ((edges & RightEdge) != 0U) {
                painter.fillRect(QRect(cell.right() + 1, cell.top(), 1, cell.height() + 1), ink);
            }
            if ((edges & TopEdge) != 0U) {
                painter.fillRect(QRect(cell.left(), cell.top(), cell.width() + 1, 1), ink);
            }
            if ((edges & BottomEdge) != 0U) {
                painter.fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width() + 1, 1), ink);
            }
        }
    }
}

}  // namespace quorvane::ui
