#!/usr/bin/python3
"""A desktop portal that answers only its Settings interface's Read.

    fake_settings_portal.py [NAMESPACE/KEY=TYPE:VALUE ...]

Owns org.freedesktop.portal.Desktop on the session bus named by
DBUS_SESSION_BUS_ADDRESS and answers Read for the settings given, such as
org.gnome.desktop.a11y.interface/high-contrast=b:true or
org.freedesktop.appearance/color-scheme=u:1, as the portal does (the value in
a variant inside a variant); any other setting is the portal's
org.freedesktop.portal.Error.NotFound. It runs until it is stopped.
"""

import sys

import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
  </interface>
</node>
"""


def parse(arguments):
    settings = {}
    for argument in arguments:
        name, value = argument.split("=", 1)
        kind, text = value.split(":", 1)
        if kind == "b":
            settings[name] = GLib.Variant("b", text == "true")
        elif kind == "u":
            settings[name] = GLib.Variant("u", int(text))
        else:
            settings[name] = GLib.Variant("s", text)
    return settings


def main():
    settings = parse(sys.argv[1:])
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)

    def call(connection, sender, path, interface, method, parameters, invocation):
        namespace, key = parameters.unpack()
        value = settings.get(namespace + "/" + key)
        if value is None:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                         "no such setting")
            return
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))

    def acquired(connection, name):
        connection.register_object("/org/freedesktop/portal/desktop", node.interfaces[0], call,
                                   None, None)

    loop = GLib.MainLoop()
    Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                     Gio.BusNameOwnerFlags.NONE, acquired, None, lambda *args: loop.quit())
    loop.run()


if __name__ == "__main__":
    main()
