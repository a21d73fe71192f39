/*
 * Puts a widget in a margin-less box under a bold caption label, the widget taking all extra
 * height (stretch 1).
 */
#include "CaptionedList.h"

#include <QLabel>
#include <QVBoxLayout>

QWidget *captionedList(const QString &caption, QWidget *list, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(caption, box);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(title);
    layout->addWidget(list, 1);
    return box;
}
