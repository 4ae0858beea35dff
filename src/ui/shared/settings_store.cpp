/*
 * Keeps the zoom and the unit view in an INI file and turns what it holds back into checked
 * values. Reads pass through stored() and writes through store(), and both open the file anew for
 * the call, so a SettingsStore carries nothing but its path. The public getters then check the
 * text and fall back to a default or to none. rememberZoom ties the store to the running program's
 * zoom.
 */
#include "ui/shared/settings_store.h"

#include <QDir>
#include <QLocale>
#include <QSet>
#include <QSettings>
#include <QVariant>
#include <QtGlobal>
#include <algorithm>
#include <utility>

#include "ui/shared/zoom.h"

namespace quorvane::ui {

namespace {

constexpr auto zoomKey = "zoom";
constexpr auto metricKey = "metricUnits";

// One line on standard error about the store at `path`.
void reportFailure(const QString& path, const char* what) {
    qWarning("quorvane: %s the settings file %s; using the defaults", what,
             qPrintable(QDir::toNativeSeparators(path)));
}

// A file that cannot be read is said once a run: the zoom and the view read
// the same file at start.
void reportUnreadable(const QString& path) {
    // Shared by every store in the process and keyed by path, so a second store on the same file
    // stays silent too.
    static QSet<QString> said;
    if (!said.contains(path)) {
        said.insert(path);
        reportFailure(path, "cannot read");
    }
}

bool isStep(int percent) {
    return std::find(zoomSteps.begin(), zoomSteps.end(), percent) != zoomSteps.end();
}

}  // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultPath()) {}

SettingsStore::SettingsStore(QString path) : m_path(std::move(path)) {}

QString SettingsStore::defaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is ignored like an empty one: "conf" gives
    // ~/.config/quorvane/quorvane.conf.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/quorvane/quorvane.conf");
}

std::optional<QString> SettingsStore::stored(const char* key) const {
    const QSettings settings(m_path, QSettings::IniFormat);
    // A file that does not exist yet is no error to QSettings, so a first run gets no value and no
    // message.
    if (settings.status() != QSettings::NoError) {
        reportUnreadable(m_path);
        return std::nullopt;
    }
    const QVariant value = settings.value(QString::fromLatin1(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString();
}

bool SettingsStore::store(const char* key, const QVariant& value) const {
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(QString::fromLatin1(key), value);
    // Writes now, so that the status below tells whether the file took the value; otherwise the
    // write would wait for the destructor, after the check.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        reportFailure(m_path, "cannot write");
        return false;
    }
    return true;
}

int SettingsStore::zoom() const {
    const std::optional<QString> text = stored(zoomKey);
    if (!text) {
        return zoomSteps.front();
    }
    bool isNumber = false;
    const int percent = text->toInt(&isNumber);
    // Text such as "abc" fails the first test, and a number between two steps the second.
    if (!isNumber || !isStep(percent)) {
        reportFailure(m_path, "no usable zoom in");
        return zoomSteps.front();
    }
    return percent;
}

bool SettingsStore::setZoom(int percent) const {
    return store(zoomKey, percent);
}

std::optional<UnitView> SettingsStore::unitView() const {
    const std::optional<QString> text = stored(metricKey);
    if (!text) {
        return std::nullopt;
    }
    // The match is exact: "True" or "1" is reported and counts as no choice.
    if (*text == QLatin1String("true")) {
        return UnitView::Metric;
    }
    if (*text == QLatin1String("false")) {
        return UnitView::Inch;
    }
    reportFailure(m_path, "no usable metric units in");
    return std::nullopt;
}

bool SettingsStore::setUnitView(UnitView view) const {
    return store(metricKey, view == UnitView::Metric);
}

UnitView localeUnitView(const QLocale& locale) {
    if (locale.name() == QLatin1String("C")) {
        return UnitView::Inch;
    }
    switch (locale.measurementSystem()) {
        case QLocale::MetricSystem:
        case QLocale::ImperialUKSystem:
            return UnitView::Metric;
        case QLocale::ImperialUSSystem:
            break;
    }
    return UnitView::Inch;
}

// The stored zoom is applied before the saving handler is registered. The handler holds its own
// copy of the store, so the caller's may go first.
void rememberZoom(const SettingsStore& store, QObject& context) {
    setZoomPercent(store.zoom());
    // A failure has been said on standard error; the zoom works on.
    followZoom(context, [store] { static_cast<void>(store.setZoom(zoomPercent())); });
}

}  // namespace quorvane::ui
