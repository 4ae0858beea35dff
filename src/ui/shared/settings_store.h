#pragma once

#include <QString>
#include <optional>

#include "core/metric_view.h"

class QLocale;
class QVariant;
class QObject;

namespace quorvane::ui {

// The program's preferences between runs: one INI file, quorvane/quorvane.conf
// under the desktop's configuration folder (XDG_CONFIG_HOME, or ~/.config).
// Only the preferences are kept there, never a choice. A file that cannot be
// read or written, or that holds no usable value, changes nothing but the
// value: the default is used, and standard error gets one line saying so.
class SettingsStore {
public:
    // The store in the desktop's configuration folder.
    SettingsStore();
    // The store in the file at `path`.
    explicit SettingsStore(QString path);

    // Where the desktop's store lives: under XDG_CONFIG_HOME as the
    // environment has it now.
    [[nodiscard]] static QString defaultPath();

    [[nodiscard]] const QString& path() const { return m_path; }

    // The text size in percent, 100 where none is stored or the stored one is
    // not a zoom step.
    [[nodiscard]] int zoom() const;
    // Keeps the text size; false, with the line on standard error, where the
    // file cannot be written.
    [[nodiscard]] bool setZoom(int percent) const;

    // Whether the metric view is on; none where none is stored, the file
    // cannot be read, or what it holds is neither.
    [[nodiscard]] std::optional<UnitView> unitView() const;
    // Keeps the view; false, with the line on standard error, where the file
    // cannot be written.
    [[nodiscard]] bool setUnitView(UnitView view) const;

private:
    // The value stored under `key`: none where none is, or where the file
    // cannot be read (said once on standard error).
    [[nodiscard]] std::optional<QString> stored(const char* key) const;
    // Keeps `value` under `key`; false, with the line on standard error,
    // where the file cannot be written.
    [[nodiscard]] bool store(const char* key, const QVariant& value) const;

    QString m_path;
};

// The view where no choice is stored: metric where the locale measures in
// the metric system or the British imperial one, inches where it measures
// in the US system, and in the C locale (named "C", C.UTF-8 included), which
// Qt reports as metric.
[[nodiscard]] UnitView localeUnitView(const QLocale& locale);

// Starts the program at the stored zoom and keeps every change of it in the
// store, for as long as `context` lives.
void rememberZoom(const SettingsStore& store, QObject& context);

}  // namespace quorvane::ui
