// Every window, menu, context menu, tooltip and text the core words for a
// welder, in one language, named on the command line (ctest runs it once for
// each shipped language and for the pseudo-translation), with the number
// format of its locale:
//
//   translation_test LANGUAGE [Qt Test options]
//
// No English text shows but the texts kept as they are in every language
// (translations/kept-as-is.txt): under the pseudo-translation a text in
// plain letters skipped the translation system; under a shipped language, a
// word of the English texts that the language's translation never uses. In
// a shipped language every text fits its control at every zoom step; the
// pseudo-translation checks the seam, not the fit: its longer texts may
// overflow the fixed layout.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QXmlStreamReader>
#include <algorithm>

#include "core/metric_view.h"
#include "core/number_format.h"
#include "core/phrases.h"
#include "support/form1_probe.h"
#include "support/print_desk.h"
#include "support/text_checks.h"
#include "support/window_test.h"
#include "ui/about/about_settings.h"
#include "ui/about/about_window.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/deposition/deposition_rate_window.h"
#include "ui/deposition/inches_per_pound_view.h"
#include "ui/main/message_line.h"
#include "ui/main/spoken_results.h"
#include "ui/shared/tick_source.h"
#include "ui/shared/translation.h"
#include "ui/shared/zoom.h"

using quorvane::ui::test::Choice;
using quorvane::ui::test::ScopedPrintDesk;
using quorvane::ui::test::TestPrintDesk;

namespace {

// The texts kept as they are, longest first, so that "in/min" goes before
// "in".
QStringList keptTexts() {
    QFile file(QStringLiteral(QUORVANE_KEPT_TEXTS_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QStringList kept;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            kept << line.trimmed();
        }
    }
    // The About window's three texts are build settings, shown as given.
    const quorvane::ui::AboutSettings settings = quorvane::ui::AboutSettings::fromBuild();
    kept << settings.authorName << settings.makerName << settings.contactEmail;
    std::sort(kept.begin(), kept.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return kept;
}

// The words of the texts of a stored translation file, in lower case: its
// English texts, or its translations.
QSet<QString> storedWords(const QString& path, bool translations) {
    QSet<QString> words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return words;
    }
    QXmlStreamReader reader(&file);
    const QString element = translations ? QStringLiteral("translation") : QStringLiteral("source");
    const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z]+\\}|%[0-9]"));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == element) {
            QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            text.remove(placeholder).remove(QLatin1Char('&'));
            QRegularExpressionMatchIterator it =
                QRegularExpression(QStringLiteral("\\p{L}+")).globalMatch(text);
            while (it.hasNext()) {
                words.insert(it.next().captured().toLower());
            }
        }
    }
    return words;
}

// What of a text is not in the language on screen, once the kept texts, as
// whole words, are taken out: under the pseudo-translation every run of
// ASCII letters; under a language, each word of the English texts that the
// language's translations never use (`english`).
QStringList plainWords(QString text, const QStringList& kept, const QSet<QString>& english) {
    for (const QString& keep : kept) {
        const QRegularExpression whole(
            QStringLiteral("(?<![A-Za-z])%1(?![A-Za-z])").arg(QRegularExpression::escape(keep)));
        text.replace(whole, QStringLiteral(" "));
    }
    QStringList words;
    QRegularExpressionMatchIterator it =
        QRegularExpression(english.isEmpty() ? QStringLiteral("[A-Za-z]+")
                                             : QStringLiteral("\\p{L}+"))
            .globalMatch(text);
    while (it.hasNext()) {
        const QString word = it.next().captured();
        if (english.isEmpty() || english.contains(word.toLower())) {
            words << word;
        }
    }
    return words;
}

// The length variants of a painted text, each a text of its own.
QStringList variants(const QString& text) {
    return text.split(QChar(quorvane::ui::lengthVariantSeparator));
}

// Every text of an accessible object and its children, as assistive
// technology reads them.
void accessibleTexts(QAccessibleInterface* face, QStringList& texts, int depth = 0) {
    if (face == nullptr || depth > 12) {
        return;
    }
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Help}) {
        texts << face->text(kind);
    }
    for (int i = 0; i < face->childCount(); ++i) {
        accessibleTexts(face->child(i), texts, depth + 1);
    }
}

void actionTexts(const QList<QAction*>& actions, QStringList& texts) {
    for (QAction* action : actions) {
        texts << action->text() << action->toolTip() << action->statusTip() << action->whatsThis();
        if (QMenu* menu = action->menu()) {
            texts << menu->title();
            actionTexts(menu->actions(), texts);
        }
    }
}

// Opens a menu and takes what it shows, and the same of its submenus.
void openMenu(QMenu& menu, QStringList& texts) {
    menu.popup(QPoint(0, 0));
    if (QTest::qWaitForWindowExposed(&menu)) {
        texts << menu.title();
        actionTexts(menu.actions(), texts);
        for (QAction* action : menu.actions()) {
            if (action->menu() != nullptr) {
                openMenu(*action->menu(), texts);
            }
        }
    }
    menu.hide();
}

// The tooltip a widget shows when asked for one.
QString shownToolTip(QWidget& widget) {
    QHelpEvent help(QEvent::ToolTip, widget.rect().center(),
                    widget.mapToGlobal(widget.rect().center()));
    QApplication::sendEvent(&widget, &help);
    QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

// Every item, header and cell text of a view.
void viewTexts(const QAbstractItemView& view, QStringList& texts) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return;
    }
    const std::array<int, 3> roles{Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole};
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            for (const int role : roles) {
                texts << model->index(r, c).data(role).toString();
            }
        }
        for (const int role : roles) {
            texts << model->headerData(r, Qt::Vertical, role).toString();
        }
    }
    for (int c = 0; c < model->columnCount(); ++c) {
        for (const int role : roles) {
            texts << model->headerData(c, Qt::Horizontal, role).toString();
        }
    }
}

// What one widget shows of its own: its text, its items, its tooltip as
// shown, and what it tells assistive technology.
void widgetTexts(QWidget& widget, QStringList& texts) {
    texts << widget.toolTip() << widget.statusTip() << widget.whatsThis() << widget.accessibleName()
          << widget.accessibleDescription();
    if (!widget.toolTip().isEmpty() && widget.isVisible()) {
        texts << shownToolTip(widget);
    }
    // Painted into their rectangles: each length variant may show.
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        texts << variants(label->text());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        texts << variants(button->text());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        texts << edit->text() << edit->placeholderText();
    }
    if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        texts << box->currentText() << box->placeholderText();
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i) << box->itemData(i, Qt::ToolTipRole).toString();
        }
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
        viewTexts(*view, texts);
    }
    if (widget.contextMenuPolicy() == Qt::ActionsContextMenu) {
        // The context menu is made of the widget's actions, opened as it
        // would be.
        QMenu context;
        context.addActions(widget.actions());
        openMenu(context, texts);
    }
    actionTexts(widget.actions(), texts);
}

// Every text a window shows or tells: its title, its widgets' texts,
// items, headers, cells and tooltips, its menus and context menus opened,
// and what assistive technology reads of it.
QStringList windowTexts(QWidget& window) {
    QStringList texts{window.windowTitle()};
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        widgetTexts(*widget, texts);
    }
    if (auto* bar = window.findChild<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            if (title->menu() != nullptr) {
                openMenu(*title->menu(), texts);
            }
        }
    }
    accessibleTexts(QAccessible::queryAccessibleInterface(&window), texts);
    return texts;
}

// Each item of each box that does not fit the box's text field.
void boxProblems(QWidget& window, QStringList& problems) {
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(&window)) {
            continue;
        }
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        const QLineEdit* field = box->lineEdit();
        const int width = field != nullptr ? field->width()
                                           : box->style()
                                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                                  QStyle::SC_ComboBoxEditField, box)
                                                 .width();
        const QFontMetrics metrics(field != nullptr ? field->font() : box->font());
        for (int i = 0; i < box->count(); ++i) {
            const int needed = metrics.horizontalAdvance(box->itemText(i));
            if (needed > width) {
                problems << QStringLiteral("%1: item \"%2\" needs %3 of %4")
                                .arg(box->objectName(), box->itemText(i))
                                .arg(needed)
                                .arg(width);
            }
        }
    }
}

// The room a cell of a table paints its text in, and the text's size in it.
QPair<QRect, QRect> cellText(const QTableView& view, const QModelIndex& index) {
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view.font());
    const QString text = index.data(Qt::DisplayRole).toString();
    // The sheet paints each text into an area of its own, on one line.
    if (const auto* sheet = qobject_cast<const quorvane::ui::InchesPerPoundView*>(&view)) {
        return {sheet->textArea(index),
                QRect(0, 0, metrics.horizontalAdvance(text), metrics.height())};
    }
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QRect inner = view.visualRect(index).adjusted(margin, 0, -margin, 0);
    const int flags = Qt::AlignCenter | (view.wordWrap() ? Qt::TextWordWrap : 0);
    return {inner, metrics.boundingRect(inner, flags, text)};
}

// Each cell of a table whose text does not fit. The figures and sizes with
// their units are the same in every language: the sheet's layout, not a
// translation, fits them.
void cellProblems(const QTableView& view, const QStringList& kept, QStringList& problems) {
    const QAbstractItemModel& model = *view.model();
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex index = model.index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (view.columnSpan(r, c) == 0 || view.visualRect(index).isEmpty() ||
                plainWords(text, kept, {}).isEmpty()) {
                continue;
            }
            const auto [room, needed] = cellText(view, index);
            if (needed.width() > room.width() || needed.height() > room.height()) {
                problems << QStringLiteral("%1: cell \"%2\" needs %3 x %4 of %5 x %6")
                                .arg(view.objectName(), text)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height());
            }
        }
    }
}

// Each section of a table's header whose text does not fit.
void headerProblems(const QHeaderView& header, QStringList& problems) {
    const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const QFontMetrics metrics(header.font());
    for (int i = 0; i < header.count(); ++i) {
        const QString text = header.model()->headerData(i, header.orientation()).toString();
        const int room =
            header.orientation() == Qt::Horizontal ? header.sectionSize(i) : header.width();
        const int needed = metrics.boundingRect(QRect(0, 0, room, 1000), 0, text).width();
        if (needed + margin > room) {
            problems << QStringLiteral("%1: header \"%2\" needs %3 of %4")
                            .arg(header.parentWidget()->objectName(), text)
                            .arg(needed + margin)
                            .arg(room);
        }
    }
}

void tableProblems(QWidget& window, const QStringList& kept, QStringList& problems) {
    for (QTableView* view : window.findChildren<QTableView*>()) {
        if (!view->isVisibleTo(&window) || view->model() == nullptr) {
            continue;
        }
        cellProblems(*view, kept, problems);
        for (const QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
            if (header->isVisibleTo(&window)) {
                headerProblems(*header, problems);
            }
        }
    }
}

// What of a window's texts does not fit its control: its labels and
// buttons (test::textFitProblems, which takes the first length variant that
// fits, as Qt paints it), each item of each box in the box's text field,
// each cell and header of its tables, and its menu bar's titles. One line
// each.
QStringList fitProblems(QWidget& window, const QStringList& kept) {
    QStringList problems;
    // A window whose content scrolls is checked in its content, and its
    // message line on its own.
    QWidget* content = &window;
    if (auto* area = window.findChild<QScrollArea*>();
        area != nullptr && area->widget() != nullptr) {
        content = area->widget();
        for (QWidget* outside : window.findChildren<QStatusBar*>(Qt::FindDirectChildrenOnly)) {
            problems << quorvane::ui::test::textFitProblems(*outside);
        }
    }
    problems << quorvane::ui::test::textFitProblems(*content);
    boxProblems(window, problems);
    tableProblems(window, kept, problems);
    if (auto* bar = window.findChild<QMenuBar*>()) {
        const QFontMetrics metrics(bar->font());
        for (QAction* title : bar->actions()) {
            QString text = title->text();
            text.remove(QLatin1Char('&'));
            if (metrics.horizontalAdvance(text) > bar->actionGeometry(title).width()) {
                problems << QStringLiteral("menu bar: \"%1\" does not fit").arg(title->text());
            }
        }
    }
    return problems;
}

// What of an open menu, and of its submenus, does not fit: an item's text
// outside its row, or the menu outside the screen.
void menuFitProblems(QMenu& menu, QStringList& problems) {
    menu.popup(QPoint(0, 0));
    if (!QTest::qWaitForWindowExposed(&menu)) {
        problems << menu.title() + QStringLiteral(": does not open");
        return;
    }
    const QFontMetrics metrics(menu.font());
    if (!menu.screen()->availableGeometry().contains(menu.geometry())) {
        problems << menu.title() + QStringLiteral(": runs off the screen");
    }
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        QString text = action->text();
        text.remove(QLatin1Char('&'));
        const QRect row = menu.actionGeometry(action);
        if (metrics.horizontalAdvance(text) > row.width() || metrics.height() > row.height()) {
            problems << QStringLiteral("%1: \"%2\" does not fit").arg(menu.title(), action->text());
        }
        if (action->menu() != nullptr) {
            menuFitProblems(*action->menu(), problems);
        }
    }
    menu.hide();
}

}  // namespace

// Each choice in the inch view, then each in the metric view.
template <std::size_t count>
std::vector<std::pair<quorvane::UnitView, quorvane::ui::test::Choice>> inBothViews(
    const std::array<quorvane::ui::test::Choice, count>& choices) {
    std::vector<std::pair<quorvane::UnitView, quorvane::ui::test::Choice>> all;
    for (const auto view : {quorvane::UnitView::Inch, quorvane::UnitView::Metric}) {
        for (const auto& choice : choices) {
            all.emplace_back(view, choice);
        }
    }
    return all;
}

// ", metric" after a case's name in the metric view.
QString viewName(quorvane::UnitView view) {
    return view == quorvane::UnitView::Metric ? QStringLiteral(", metric") : QString();
}

class TranslationTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

public:
    explicit TranslationTest(QString language) : m_language(std::move(language)) {}

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        // As the program starts: the translation, then the number format.
        QVERIFY(quorvane::ui::installTranslation(pseudo() ? quorvane::ui::Language::Pseudo
                                                          : quorvane::ui::Language::Desktop));
        quorvane::ui::useDesktopDecimalMark();
        QCOMPARE(quorvane::ui::installedLanguage(), english() ? QString() : m_language);
        QCOMPARE(quorvane::ui::translating(), !english());
        m_kept = keptTexts();
        QVERIFY(m_kept.contains(QStringLiteral("n/a")));
        if (!pseudo() && !english()) {
            const QString folder = QStringLiteral(QUORVANE_TRANSLATIONS_FOLDER);
            m_english =
                storedWords(folder + QStringLiteral("/quorvane.ts"), false) -
                storedWords(folder + QStringLiteral("/quorvane_%1.ts").arg(m_language), true);
            for (const QString& keep : m_kept) {
                m_english.remove(keep.toLower());
            }
            QVERIFY(m_english.contains(QStringLiteral("steel")));
        }
    }

    // The language's own texts, Qt's, and the figures in its number format.
    void theLanguageIsInstalled() {
        if (english()) {
            QCOMPARE(quorvane::decimalMark(), '.');
            QCOMPARE(quorvane::ui::shownText("Box items", "Steel"), QStringLiteral("Steel"));
            return;
        }
        if (pseudo()) {
            thePseudoTranslationMarksEveryText();
            return;
        }
        // Qt's own texts: a line edit's menu, the print dialog's buttons.
        QVERIFY(QCoreApplication::translate("QLineEdit", "&Undo") != QStringLiteral("&Undo"));
        QVERIFY(QCoreApplication::translate("QPrintDialog", "Print") != QStringLiteral("Print"));
        // Every language shipped writes its figures with a decimal comma;
        // the table's ranges are whole numbers and stay.
        QCOMPARE(quorvane::decimalMark(), ',');
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "22 ga", "CO2", ".030"});
        QCOMPARE(quorvane::ui::test::output(*form, quorvane::OutputField::VoltsSC)->text(),
                 QStringLiteral("16 - 17"));
        QCOMPARE(quorvane::ui::test::output(*form, quorvane::OutputField::DepRateSCText)->text(),
                 QStringLiteral("1,09-1,21  lbs/hr"));
        form->findChild<QRadioButton*>(QStringLiteral("Option3"))->click();
        QCOMPARE(quorvane::ui::test::output(*form, quorvane::OutputField::TravelSpeedText)->text(),
                 QStringLiteral("11,01"));
        // The materials and "Please Specify" in the language, the gas formulas
        // and sizes as they are; a box item has no length variants.
        QVERIFY(quorvane::ui::shownText("Box items", "Steel") != QStringLiteral("Steel"));
        QVERIFY(quorvane::ui::shownText("Box items", "Please Specify") !=
                QStringLiteral("Please Specify"));
        QCOMPARE(quorvane::ui::shownText("Box items", "AR 98% / CO2 2%"),
                 QStringLiteral("AR 98% / CO2 2%"));
    }

    // Typing a material, "Please Specify" or "None" in the language or in
    // English finds the same rows: the window maps the shown text to its key.
    void typedTextsFindTheSameRows() {
        if (english()) {
            return;
        }
        using quorvane::Box;
        QStringList outputs;
        for (const bool translated : {true, false}) {
            const auto typed = [translated](const char* key) {
                return translated ? quorvane::ui::shownText("Box items", key)
                                  : QString::fromLatin1(key);
            };
            for (const int wireType : {1, 2}) {
                auto form = quorvane::ui::test::shownForm();
                QVERIFY(form);
                const auto type = [&form](Box which, const QString& text) {
                    quorvane::ui::test::typeInto(*quorvane::ui::test::box(*form, which), text);
                };
                if (wireType == 1) {
                    // The first "Steel" installs the steel lists and resets
                    // the boxes, as a pick does.
                    type(Box::Material, typed("Steel"));
                    type(Box::Material, typed("Steel"));
                    QCOMPARE(form->port().choiceBox(Box::Material).text(), "Steel");
                    type(Box::Thickness, QStringLiteral("1/8"));
                    type(Box::Gas, QStringLiteral("AR 98% / CO2 2%"));
                } else {
                    quorvane::ui::test::wireTypeItem(*form, 2)->trigger();
                    type(Box::Material, typed("Please Specify"));
                    QCOMPARE(form->port().choiceBox(Box::Material).text(), "Please Specify");
                    type(Box::Thickness, QStringLiteral("3/8"));
                    type(Box::Gas, typed("None"));
                    QCOMPARE(form->port().choiceBox(Box::Gas).text(), "None");
                }
                type(Box::Electrode,
                     wireType == 1 ? QStringLiteral(".035") : QStringLiteral(".094"));
                const QStringList shown = quorvane::ui::test::outputTexts(*form);
                QVERIFY2(shown.count(QStringLiteral("n/a")) < shown.size() - 2,
                         qPrintable(shown.join('|')));
                outputs << shown.join(QLatin1Char('|'));
            }
        }
        QCOMPARE(outputs.size(), 4);
        QCOMPARE(outputs.at(2), outputs.at(0));
        QCOMPARE(outputs.at(3), outputs.at(1));
    }

    // In the metric view, a size is typed as the language writes it: the
    // shown item, its number alone with the locale's decimal mark, a plate
    // size a welder buys, the key; each finds the same thickness, wire and
    // gas.
    void typedMetricSizesFindTheirKeys() {
        using quorvane::Box;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        form->setUnitView(quorvane::UnitView::Metric);
        const auto type = [&form](Box which, const QString& text) {
            quorvane::ui::test::typeInto(*quorvane::ui::test::box(*form, which), text);
            return form->port().choiceBox(which).text();
        };
        const QString steel = quorvane::ui::shownText("Box items", "Steel");
        type(Box::Material, steel);
        QCOMPARE(type(Box::Material, steel), "Steel");
        const QString mark{QLatin1Char(quorvane::decimalMark())};
        QComboBox* thickness = quorvane::ui::test::box(*form, Box::Thickness);
        QString shownEighth;
        for (int row = 0; row < thickness->count(); ++row) {
            if (thickness->itemText(row).startsWith(QStringLiteral("3") + mark +
                                                    QStringLiteral("2 mm"))) {
                shownEighth = thickness->itemText(row);
            }
        }
        QVERIFY2(!shownEighth.isEmpty(), "no 3.2 mm item in the metric view");
        const struct {
            Box box;
            QString typed;
            const char* key;
        } cases[] = {
            {Box::Thickness, shownEighth, "1/8"},
            {Box::Thickness, QStringLiteral("3") + mark + QStringLiteral("2"), "1/8"},
            {Box::Thickness, QStringLiteral("3"), "1/8"},
            {Box::Thickness, QStringLiteral("3 mm"), "1/8"},
            {Box::Thickness, QStringLiteral("1/8"), "1/8"},
            {Box::Electrode, QStringLiteral("1") + mark + QStringLiteral("2"), ".045"},
            {Box::Electrode, QStringLiteral(".045"), ".045"},
            {Box::Gas, QStringLiteral("M12"), "AR 98% / CO2 2%"},
        };
        for (const auto& c : cases) {
            QCOMPARE(type(c.box, c.typed), c.key);
        }
        form->setUnitView(quorvane::UnitView::Inch);
    }

    // The main window with its menus, context menu and tooltips, under
    // each wire type, with a choice that has settings and one that has none.
    void theMainWindowIsTranslated() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        checkTexts(QStringLiteral("main window at start"), windowTexts(*form));
        const std::array<Choice, 3> choices{{
            {1, "Steel", "1/2 up", "AR 98% / CO2 2%", ".045"},
            {1, "Aluminum", "1/4", "ARGON", ".035"},
            {2, "Please Specify", "3/8", "CO2", ".094"},
        }};
        for (const auto& [view, choice] : inBothViews(choices)) {
            form->setUnitView(view);
            quorvane::ui::test::makeChoice(*form, choice);
            for (const char* unit : {"Option2", "Option3"}) {
                form->findChild<QRadioButton*>(QString::fromLatin1(unit))->click();
                checkTexts(QStringLiteral("main window, ") + choice.material + QLatin1Char(' ') +
                               QString::fromLatin1(unit) + viewName(view),
                           windowTexts(*form));
            }
        }
    }

    // The secondary windows, each as it opens.
    void secondaryWindowsAreTranslated() {
        auto* const about = quorvane::ui::AboutWindow::open();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        checkTexts(QStringLiteral("About"), windowTexts(*about));
        auto* const rate = quorvane::ui::DepositionRateWindow::open();
        QVERIFY(QTest::qWaitForWindowExposed(rate));
        checkTexts(QStringLiteral("Deposition Rate"), windowTexts(*rate));
    }

    // The Settings Chart under each kind of section and gas, and its printed
    // page.
    void theSettingsChartIsTranslated() {
        const QTemporaryDir dir;
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        const std::array<Choice, 4> choices{{
            {1, "Steel", "1/8", "CO2", ".035"},
            {1, "Aluminum", "1/4", "ARGON", ".035"},
            {2, "Please Specify", "3/8", "None", ".094"},
            {1, "304", "1/8", "CO2", ".035"},  // a typed material that selects nothing
        }};
        for (const auto& [view, choice] : inBothViews(choices)) {
            form->setUnitView(view);
            quorvane::ui::test::makeChoice(*form, choice);
            auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
            QVERIFY(QTest::qWaitForWindowExposed(chart));
            checkTexts(QStringLiteral("Settings Chart, ") + choice.material + viewName(view),
                       windowTexts(*chart));
            if (auto* print = chart->findChild<QPushButton*>(QStringLiteral("chartPrint"));
                print->isEnabled()) {
                desk->file = dir.filePath(choice.material + QString::number(int(view)) +
                                          QStringLiteral(".pdf"));
                print->click();
                QVERIFY2(desk->failures.isEmpty(), qPrintable(desk->failures.join('\n')));
                checkTexts(QStringLiteral("printed chart, ") + choice.material,
                           quorvane::ui::test::readPdf(desk->file).lines);
            }
            chart->close();
        }
    }

    // What the core words for the main window: the card, the printed page,
    // the announcements and the message line's reasons, for choices with
    // settings, with part of them, with none, and for each kind of reason.
    void theCoreSaysEverythingTranslated() {
        const QTemporaryDir dir;
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        auto* ticks =
            qobject_cast<quorvane::ui::SteppedTicks*>(form->findChild<quorvane::ui::TickSource*>());
        QVERIFY(ticks);
        auto* announcement =
            form->findChild<quorvane::ui::Announcement*>(QStringLiteral("announcement"));
        QVERIFY(announcement);
        auto* line = form->findChild<quorvane::ui::MessageLine*>();
        QVERIFY(line);
        const std::array<Choice, 8> choices{{
            {1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"},  // both transfers
            {1, "Steel", "22 ga", "CO2", ".030"},            // short circuit only
            {1, "Aluminum", "1/2 up", "ARGON", ".063"},      // spray only
            {1, "Aluminum", "1/4", "ARGON", ".035"},         // no settings, alternatives
            {2, "Please Specify", "3/8", "None", ".094"},    // flux-cored wire
            {1, "Steel", "1/8", "Please Specify", ".035"},   // not chosen
            {1, "Steel", "1/8", "CO2", ".0355"},             // not in the list, a suggestion
            {1, "Stainless", "Please Specify", "Please Specify", "Please Specify"},
        }};
        int page = 0;
        for (const auto& [view, choice] : inBothViews(choices)) {
            form->setUnitView(view);
            const QString name = choice.material + QLatin1Char(' ') + choice.thickness +
                                 QLatin1Char(' ') + choice.electrode + viewName(view);
            quorvane::ui::test::makeChoice(*form, choice);
            for (const char* unit : {"Option1", "Option2", "Option3"}) {
                form->findChild<QRadioButton*>(QString::fromLatin1(unit))->click();
                ticks->endQuiet();
                checkTexts(name + QStringLiteral(", announced"), {announcement->message()});
            }
            form->speakSettings();
            checkTexts(name + QStringLiteral(", spoken"), {announcement->message()});
            checkTexts(name + QStringLiteral(", reason"), {line->reason(), line->wireTypeText()});
            form->copySettings();
            checkTexts(name + QStringLiteral(", card"),
                       QApplication::clipboard()->text().split(QLatin1Char('\n')));
            ticks->endMessageTime();
            desk->file = dir.filePath(QStringLiteral("settings-%1.pdf").arg(++page));
            quorvane::ui::test::action(*form, "mnuprint")->trigger();
            QVERIFY2(desk->failures.isEmpty(), qPrintable(desk->failures.join('\n')));
            checkTexts(name + QStringLiteral(", printed"),
                       quorvane::ui::test::readPdf(desk->file).lines);
        }
        // Boxes that go back to "Please Specify" are said by name.
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "CO2", ".035"});
        ticks->endQuiet();
        quorvane::ui::test::makeChoice(
            *form, {1, "Aluminum", "Please Specify", "Please Specify", "Please Specify"});
        ticks->endQuiet();
        checkTexts(QStringLiteral("cleared boxes"), {announcement->message()});
    }

    // Every text of every window and menu fits its control at every zoom
    // step: the main window with the message line's reasons, the secondary
    // windows and the Settings Chart.
    void everyTextFits_data() {
        QTest::addColumn<int>("zoom");
        for (const int step : quorvane::ui::zoomSteps) {
            QTest::addRow("%d%%", step) << step;
        }
    }
    void everyTextFits() {
        if (pseudo()) {
            QSKIP("the pseudo-translation checks the seam, not the fit");
        }
        QFETCH(int, zoom);
        QCOMPARE(quorvane::ui::setZoomPercent(zoom), zoom);
        QStringList problems;
        const auto check = [this, &problems](const QString& where, QWidget& window) {
            for (const QString& problem : fitProblems(window, m_kept)) {
                problems << where + QStringLiteral(": ") + problem;
            }
        };
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        const std::array<Choice, 8> choices{{
            {1, "Please Specify", "Please Specify", "Please Specify", "Please Specify"},
            {1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"},
            {1, "Aluminum", "1/4", "ARGON", ".035"},
            {1, "Steel", "1/8", "Please Specify", ".035"},
            {1, "Steel", "1/8", "CO2", ".0355"},
            {1, "304", "1/8", "CO2", ".035"},
            {1, "Stainless", "Please Specify", "Please Specify", "Please Specify"},
            {2, "Please Specify", "3/8", "None", ".094"},
        }};
        for (const auto& [view, choice] : inBothViews(choices)) {
            form->setUnitView(view);
            quorvane::ui::test::makeChoice(*form, choice);
            check(QStringLiteral("main window, ") + choice.material + QLatin1Char(' ') +
                      choice.thickness + QLatin1Char(' ') + choice.electrode + viewName(view),
                  *form);
        }
        form->setUnitView(quorvane::UnitView::Inch);
        for (QAction* title : form->findChild<QMenuBar*>()->actions()) {
            if (title->menu() != nullptr) {
                menuFitProblems(*title->menu(), problems);
            }
        }
        auto* const about = quorvane::ui::AboutWindow::open();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        check(QStringLiteral("About"), *about);
        auto* const rate = quorvane::ui::DepositionRateWindow::open();
        QVERIFY(QTest::qWaitForWindowExposed(rate));
        check(QStringLiteral("Deposition Rate"), *rate);
        for (const auto& [view, choice] :
             inBothViews(std::array{choices[1], choices[2], choices[5], choices[7]})) {
            form->setUnitView(view);
            quorvane::ui::test::makeChoice(*form, choice);
            auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
            QVERIFY(QTest::qWaitForWindowExposed(chart));
            check(QStringLiteral("Settings Chart, ") + choice.material + viewName(view), *chart);
            chart->close();
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private:
    // The pseudo-translation brackets, accents and lengthens every text, and
    // leaves placeholders, the core's and Qt's, as they are.
    void thePseudoTranslationMarksEveryText() {
        const QString phrase =
            QString::fromStdString(quorvane::translated(quorvane::phrases::travelSentence));
        QVERIFY2(phrase.startsWith('[') && phrase.endsWith(']'), qPrintable(phrase));
        QVERIFY2(phrase.contains("{speed}") && phrase.contains("{unit}"), qPrintable(phrase));
        QString words = phrase;
        QVERIFY2(plainWords(words.remove("{speed}").remove("{unit}"), {}, {}).isEmpty(),
                 qPrintable(phrase));
        const QString plain = QString::fromUtf8(quorvane::phrases::startingPointNote.text.data());
        const QString shown =
            QString::fromStdString(quorvane::translated(quorvane::phrases::startingPointNote));
        QVERIFY2(shown.size() >= plain.size() * 13 / 10, qPrintable(shown));
        QCOMPARE(quorvane::ui::shownText("Box items", "Steel").front(), QLatin1Char('['));
        // What the check finds: plain words, but not the texts kept as they
        // are.
        QCOMPARE(
            plainWords(QStringLiteral("[\u00e1] 7.1 - 7.6 m/min, 4956 in, AR 98% / CO2 2%, n/a"),
                       m_kept, {}),
            QStringList());
        QCOMPARE(plainWords(QStringLiteral("[\u00e1] Volts 17 in/min"), m_kept, {}),
                 QStringList{QStringLiteral("Volts")});
        // Texts kept as they are have no translation.
        QCOMPARE(quorvane::ui::shownText("Box items", "AR 98% / CO2 2%"),
                 QStringLiteral("AR 98% / CO2 2%"));
        // A translated box item still gives the lookup its key.
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"});
        QCOMPARE(form->port().choiceBox(quorvane::Box::Material).text(), "Steel");
        QCOMPARE(quorvane::ui::test::box(*form, quorvane::Box::Material)->currentText(),
                 quorvane::ui::shownText("Box items", "Steel"));
        QVERIFY(quorvane::ui::test::output(*form, quorvane::OutputField::VoltsSC)->text() != "n/a");
    }

    [[nodiscard]] bool pseudo() const { return m_language == pseudoName(); }
    [[nodiscard]] bool english() const { return m_language == QLatin1String("en"); }
    [[nodiscard]] static QString pseudoName() {
        return QString::fromLatin1(quorvane::ui::pseudoLanguage.data());
    }

    // Fails with every text that holds plain words, and with every text
    // not painted into a rectangle that carries length variants.
    void checkTexts(const QString& where, const QStringList& texts) {
        QStringList slipped;
        for (const QString& text : texts) {
            if (text.contains(QChar(quorvane::ui::lengthVariantSeparator))) {
                slipped
                    << QStringLiteral("  \"%1\" (length variants where none is painted)").arg(text);
            }
            if (english()) {
                continue;
            }
            if (const QStringList words = plainWords(text, m_kept, m_english); !words.isEmpty()) {
                slipped << QStringLiteral("  \"%1\" (%2)").arg(text, words.join(QLatin1Char(' ')));
            }
        }
        slipped.removeDuplicates();
        QVERIFY2(slipped.isEmpty(),
                 qPrintable(where + QStringLiteral(": texts that skip the translation:\n") +
                            slipped.join(QLatin1Char('\n'))));
    }

    QString m_language;
    QStringList m_kept;
    // The words of the English texts that the language never uses.
    QSet<QString> m_english;
};

int main(int argc, char* argv[]) {
    // The language and its locale come from the command line, never from
    // the environment of the run: set for this process before the
    // application reads them.
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs("usage: translation_test LANGUAGE [Qt Test options]\n", stderr);
        return 2;
    }
    const QByteArray language(argv[1]);
    const bool pseudo = language == quorvane::ui::pseudoLanguage.data();
    for (const char* variable : {"LANGUAGE", "LC_MESSAGES", "LC_NUMERIC", "LANG"}) {
        qunsetenv(variable);
    }
    qputenv("LC_ALL", (pseudo || language == "en" ? QByteArray("en_US") : language) + ".UTF-8");
    qputenv(quorvane::ui::pseudoTranslationVariable, pseudo ? "1" : "0");
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = static_cast<int>(arguments.size());
    QApplication app(count, arguments.data());
    TranslationTest test(QString::fromLatin1(language));
    return QTest::qExec(&test, count, arguments.data());
}

#include "translation_test.moc"
