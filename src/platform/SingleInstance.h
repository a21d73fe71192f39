#pragma once
// One running copy per program file. The copies of one file meet at a
// local socket named after the file's full path; a copy that finds the
// allowed number already running asks the last one to come to the front
// and ends. A copy that ends, or crashes, frees its place at once.

#include <QString>
#include <functional>

class QWidget;

// Returns true when this process must end at once. When a later start of
// the same file asks for it, window comes to the front (or, when it is null
// or hidden, the program's window on top).
bool guard_single_instance(QWidget *window, int max_instances);

// Called after a later start has asked this copy to come to the front.
void setInstanceRaisedHandler(std::function<void()> handler);

// The name shared by the copies of one program file.
QString instanceName(const QString &programPath);
