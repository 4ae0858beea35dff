#include "ui/shared/high_contrast.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPixmapCache>
#include <QVariant>

#include "ui/shared/contrast_levels.h"

namespace quorvane::ui {

namespace {

bool& highContrastOn() {
    static bool on = false;
    return on;
}

// How long the settings service may take to answer, at start-up.
constexpr int settingsWaitMs = 500;

// A setting read from the portal's Settings interface, unwrapped from the
// variants it comes in; invalid where there is none.
QVariant portalSetting(const QDBusConnection& bus, const QString& nameSpace, const QString& key) {
    if (!bus.isConnected()) {
        return {};
    }
    QDBusMessage read = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    read << nameSpace << key;
    // The portal is never started for this: a desktop without one answers
    // at once that there is none.
    read.setAutoStartService(false);
    const QDBusMessage reply = bus.call(read, QDBus::Block, settingsWaitMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    QVariant value = reply.arguments().constFirst();
    // Read wraps the value in a variant inside a variant.
    for (int depth = 0; depth < 2 && value.canConvert<QDBusVariant>() &&
                        value.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

void setBoth(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, colour);
    }
}

}  // namespace

HighContrast highContrastOfGtkTheme(const QString& theme) {
    const QString name = theme.section(QLatin1Char(':'), 0, 0).trimmed();
    const QString variant = theme.section(QLatin1Char(':'), 1).trimmed();
    if (!name.startsWith(QLatin1String("HighContrast"), Qt::CaseInsensitive)) {
        return HighContrast::Off;
    }
    const bool inverse = name.endsWith(QLatin1String("Inverse"), Qt::CaseInsensitive) ||
                         variant.compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0;
    return inverse ? HighContrast::LightOnDark : HighContrast::DarkOnLight;
}

HighContrast highContrastOfDesktopSettings(const QDBusConnection& bus) {
    const QVariant asked = portalSetting(bus, QStringLiteral("org.gnome.desktop.a11y.interface"),
                                         QStringLiteral("high-contrast"));
    if (asked.metaType() != QMetaType::fromType<bool>() || !asked.toBool()) {
        return HighContrast::Off;
    }
    // 1: the desktop prefers dark colours.
    const QVariant scheme = portalSetting(bus, QStringLiteral("org.freedesktop.appearance"),
                                          QStringLiteral("color-scheme"));
    bool isNumber = false;
    const uint preference = scheme.toUInt(&isNumber);
    return isNumber && preference == 1 ? HighContrast::LightOnDark : HighContrast::DarkOnLight;
}

HighContrast desktopHighContrast() {
    const HighContrast theme = highContrastOfGtkTheme(qEnvironmentVariable("GTK_THEME"));
    if (theme != HighContrast::Off) {
        return theme;
    }
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return HighContrast::Off;
    }
    return highContrastOfDesktopSettings(QDBusConnection::sessionBus());
}

QPalette highContrastPalette(HighContrast contrast) {
    const bool light = contrast != HighContrast::LightOnDark;
    const QColor ink = light ? QColor(Qt::black) : QColor(Qt::white);
    const QColor paper = light ? QColor(Qt::white) : QColor(Qt::black);
    // Disabled texts: a grey set apart from the ink that still reaches the
    // ratio on the paper (8.6 : 1 and 10.4 : 1).
    const QColor faint = light ? QColor(0x4d, 0x4d, 0x4d) : QColor(0xb3, 0xb3, 0xb3);
    // The selection and the focus frame: navy on white (16 : 1), yellow on
    // black (19.6 : 1), set apart from the ink so that a frame beside a text
    // stays plain to see.
    const QColor mark = light ? QColor(0x00, 0x00, 0x80) : QColor(0xff, 0xff, 0x00);
    QPalette palette;
    for (const auto role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
          QPalette::ToolTipBase, QPalette::Light, QPalette::Midlight}) {
        setBoth(palette, role, paper);
    }
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
          QPalette::BrightText, QPalette::Dark, QPalette::Mid, QPalette::Shadow}) {
        setBoth(palette, role, ink);
    }
    for (const auto role : {QPalette::Highlight, QPalette::Link, QPalette::LinkVisited}) {
        setBoth(palette, role, mark);
    }
    // Selected text: white on navy, black on yellow.
    setBoth(palette, QPalette::HighlightedText, paper);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, faint);
    }
    setBoth(palette, QPalette::PlaceholderText, faint);
    return palette;
}

void useHighContrast(HighContrast contrast) {
    highContrastOn() = contrast != HighContrast::Off;
    if (contrast == HighContrast::Off) {
        return;
    }
    // Nothing drawn in the former colours is reused.
    QPixmapCache::clear();
    QApplication::setPalette(highContrastPalette(contrast));
}

bool highContrastActive() {
    return highContrastOn();
}

double markContrast() {
    return highContrastOn() ? highContrastRatio : visibleContrast;
}

}  // namespace quorvane::ui
