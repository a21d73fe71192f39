#pragma once
// The progress of a long print being prepared: below a threshold of rows
// nothing shows (the wait cursor is enough); above it a cancellable
// progress dialog "Preparazione della stampa...". Cancelling makes step()
// false: the print then shows nothing and says nothing.

#include <memory>

class QProgressDialog;
class QWidget;

class PrintProgress {
public:
    // rows: how much work is ahead.
    PrintProgress(QWidget *parent, int rows);
    ~PrintProgress();
    PrintProgress(const PrintProgress &) = delete;
    PrintProgress &operator=(const PrintProgress &) = delete;

    // done out of total; false once the user has cancelled.
    bool step(int done, int total);

    // Prints of fewer rows than this show no dialog.
    static constexpr int kThreshold = 500;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};
