#pragma once
// A fault in a report's definition (an unknown item or field name). Its
// message is in Italian so a form can show it as it stands.

#include <QString>
#include <stdexcept>

namespace reports {

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace reports
