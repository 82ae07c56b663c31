#pragma once

#include <QString>
#include <QtGlobal>

namespace kestrano::report {

// Qt warns "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ..."
// when the session has no runtime directory (a cron job, a container, ssh
// without a login session). The report never uses that directory, so the
// warning says nothing about the report; every other message of Qt stays.
bool isRuntimeDirNotice(QtMsgType type, const QString& message);

/// Installs a message handler that drops that one warning and hands every
/// other message to the handler installed before it.
void silenceRuntimeDirNotice();

} // namespace kestrano::report
