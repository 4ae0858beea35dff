#include "ui/shared/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>
#include <string>

#include "core/phrase.h"

namespace quorvane::ui {

namespace {

bool active = false;

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the core calls for each of its phrases.
std::string translateForCore(std::string_view context, std::string_view text) {
    return shownText(context, text).toStdString();
}

}  // namespace

Language requestedLanguage() {
    const QByteArray value = qgetenv(pseudoTranslationVariable);
    return value.isEmpty() || value == "0" ? Language::Desktop : Language::Pseudo;
}

bool installTranslation(Language language) {
    const QString folder = QStringLiteral(":/quorvane/translations");
    // Lives as long as the application, which owns it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    const bool loaded =
        language == Language::Pseudo
            ? translator->load(QStringLiteral("quorvane_en_XA"), folder)
            : translator->load(QLocale(), QStringLiteral("quorvane"), QStringLiteral("_"), folder);
    if (!loaded || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return language == Language::Desktop;
    }
    active = true;
    useTranslation(&translateForCore);
    return true;
}

bool translating() {
    return active;
}

QString shownText(std::string_view context, std::string_view text) {
    if (!active || text.empty()) {
        return fromUtf8(text);
    }
    // The texts are the tables' and the core's own, NUL-terminated only
    // where they are literals: both are copied.
    const std::string contextText(context);
    const std::string sourceText(text);
    return QCoreApplication::translate(contextText.c_str(), sourceText.c_str());
}

}  // namespace quorvane::ui
