/*
 * Holds an optional record id and repeats it as text in the label chosen with showIn. Every
 * change, and each showIn, rewrites that label.
 */
#include "HeldId.h"

#include <QLabel>

void HeldId::set(const QVariant &value)
{
    if (value.isNull() || value.toString().isEmpty())
        m_id.reset();
    else
        m_id = value.toLongLong();
    show();
}

void HeldId::clear()
{
    m_id.reset();
    show();
}

QVariant HeldId::value() const
{
    return m_id ? QVariant(*m_id) : QVariant();
}

QString HeldId::text() const
{
    return m_id ? QString::number(*m_id) : QString();
}

void HeldId::showIn(QLabel *label)
{
    m_label = label;
    show();
}

void HeldId::show() const
{
    if (m_label)
        m_label->setText(text());
}
