// main() of the test programs that need widgets: one QApplication for the whole run, on the
// offscreen platform unless the environment names another.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The sanitizers' defaults for these programs (the environment's ASAN_OPTIONS come after them).
// The leak check's walk of the thread-local blocks of modules loaded at run time (Qt's plugins),
// which it tracks through __tls_get_addr, crashes on some layouts of these programs ("Tracer
// caught signal 11" once every test has passed): it is left out; the threads' own storage, which
// reaches those blocks, is still scanned.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
