/*
 * Limits what a line edit accepts to digits, or to digits, slashes and colons, through a regex
 * validator owned by the edit. Other widgets are left alone.
 */
#include "KeyFilters.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

void installKeyFilter(QWidget *field, KeyFilter filter)
{
    auto *edit = qobject_cast<QLineEdit *>(field);
    if (!edit)
        return;
    const QString pattern = filter == KeyFilter::Digits ? QStringLiteral("[0-9]*") : QStringLiteral("[/0-9:]*");
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}
