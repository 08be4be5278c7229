// LeakSanitizer suppressions, built into the sanitizer builds of the tests and
// the benchmark harness so they hold however the program is started.
// Only allocations made inside Qt's or the system's own libraries belong here:
// they keep process-lifetime caches (fonts, the platform plugin and its
// screens, codecs, locale data; WebKit's shared caches of the page view)
// that are never freed by design. A leak in our
// own code must never be listed.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libfreetype.so\n"
           "leak:libQt5Core.so\n"
           "leak:libQt5Gui.so\n"
           "leak:libQt5Widgets.so\n"
           "leak:libQt5WebKit.so\n"
           "leak:libqoffscreen.so\n"
           "leak:libQt5WebKit.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libicuuc.so\n"
           "leak:libdbus-1.so\n";
}
