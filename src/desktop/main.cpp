/*
 * Hands the arguments, a console log and the failure box to desktop::start, whose result becomes
 * the exit code.
 */
#include "desktop/Start.h"
#include "platform/DesktopDevice.h"
#include "platform/FailureBox.h"

int main(int argc, char** argv) {
    platform::ConsoleLog log;
    return desktop::start(argc, argv, log, platform::showFailureBox);
}
