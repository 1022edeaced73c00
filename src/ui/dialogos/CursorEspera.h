#pragma once
// The hourglass while something runs; the previous cursor comes back also on an exception. The
// message dialogs show the normal cursor while they are open.

#include <QGuiApplication>

class CursorEspera {
public:
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};
