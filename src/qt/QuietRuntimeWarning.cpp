/*
 * Installs a Qt message filter that drops one warning and hands other messages to the handler
 * installed before it.
 */
#include "QuietRuntimeWarning.h"

#include <QString>
#include <QtGlobal>

namespace mewlark::qt {

namespace {

QtMessageHandler passOn = nullptr;

void withoutRuntimeWarning(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
        return;
    passOn(type, context, message);
}

} // namespace

// Call it once: a second call would store the filter as its own successor, and passing on would
// never end.
void quietMissingRuntimeFolderWarning() {
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        passOn = qInstallMessageHandler(withoutRuntimeWarning);
}

} // namespace mewlark::qt
