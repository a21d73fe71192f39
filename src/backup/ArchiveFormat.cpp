/*
 * Names archive volumes and the next-volume entry, and converts archive texts to and from 8-bit
 * bytes.
 */
#include "ArchiveFormat.h"

#include <QString>
#include <QStringDecoder>

namespace archive {

QString volumeFileName(const QString &archiveName, int volume)
{
    const int slash = archiveName.lastIndexOf(QLatin1Char('/'));
    const int dot = archiveName.lastIndexOf(QLatin1Char('.'));
    // The extension is dropped only when its dot follows the last slash: "x.bak" with volume 1
    // gives "x.001", while "a.b/arch" gives "a.b/arch.001".
    const QString base = dot > slash ? archiveName.left(dot) : archiveName;
    return base + QLatin1Char('.') + QStringLiteral("%1").arg(volume, 3, 10, QLatin1Char('0'));
}

QByteArray encodeText(const QString &text)
{
    return text.toUtf8();
}

QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // Any invalid sequence sends the whole text to Latin-1.
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

QByteArray nextDiskName(int volume)
{
    return NextDiskPrefix + QByteArray::number(volume).rightJustified(3, '0');
}

} // namespace archive
