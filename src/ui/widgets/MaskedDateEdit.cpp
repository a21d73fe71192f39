#include "MaskedDateEdit.h"

#include "DateText.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

MaskedDateEdit::MaskedDateEdit(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    m_edit = new QLineEdit(this);
    m_edit->setInputMask(QStringLiteral("99/99/9999; "));
    m_edit->setMaximumWidth(100);
    // Never narrower than a whole date, however crowded the row it sits in.
    m_edit->setMinimumWidth(
        std::min(100, m_edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12));
    m_button = new QToolButton(this);
    m_button->setText(QStringLiteral("▼"));
    m_button->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);
    layout->addStretch();
    setFocusProxy(m_edit);
    connect(m_button, &QToolButton::clicked, this, &MaskedDateEdit::pickFromCalendar);
    connect(m_edit, &QLineEdit::editingFinished, this, &MaskedDateEdit::editingFinished);
    m_edit->installEventFilter(this);
}

bool MaskedDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Typing into an empty field starts at the day, wherever it was clicked.
    const QEvent::Type type = event->type();
    if (watched == m_edit && (type == QEvent::MouseButtonRelease || type == QEvent::FocusIn)
        && isEmptyDate(text()))
        m_edit->setCursorPosition(0);
    // A short date typed ("5/3/25") shows as it is read once the field is left.
    if (watched == m_edit && type == QEvent::FocusOut && text() != m_edit->displayText())
        m_edit->setText(text());
    return QWidget::eventFilter(watched, event);
}

QString MaskedDateEdit::text() const
{
    // The mask leaves a blank in a day or month typed with one digit, or in
    // a year of two ("5 /3 /25  "): read as 05/03/2025.
    static const QRegularExpression shortDate(
        QStringLiteral(R"(^\s*(\d{1,2})\s*/\s*(\d{1,2})\s*/\s*(\d{4}|\d{2})\s*$)"));
    const QString shown = m_edit->displayText();
    const QRegularExpressionMatch parts = shortDate.match(shown);
    if (!parts.hasMatch())
        return shown;
    const QString year = parts.captured(3).size() == 2 ? QStringLiteral("20") + parts.captured(3) : parts.captured(3);
    return QStringLiteral("%1/%2/%3")
        .arg(parts.captured(1).toInt(), 2, 10, QLatin1Char('0'))
        .arg(parts.captured(2).toInt(), 2, 10, QLatin1Char('0'))
        .arg(year);
}

void MaskedDateEdit::setText(const QString &text)
{
    m_edit->setText(isEmptyDate(text) ? QString() : text);
}

void MaskedDateEdit::clear()
{
    m_edit->clear();
}

void MaskedDateEdit::pickFromCalendar()
{
    QMenu menu(this);
    auto *calendar = new QCalendarWidget(&menu);
    const QDate current = parseDate(text());
    calendar->setSelectedDate(current.isValid() ? current : QDate::currentDate());
    auto *action = new QWidgetAction(&menu);
    action->setDefaultWidget(calendar);
    menu.addAction(action);
    connect(calendar, &QCalendarWidget::clicked, &menu, [&](const QDate &d) {
        setText(dateText(d));
        menu.close();
        emit editingFinished();
    });
    menu.exec(mapToGlobal(QPoint(0, height())));
}
