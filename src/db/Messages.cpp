/*
 * Converts between QVariants and Firebird message buffers. InputMessage retypes the statement's
 * declared parameters to suit the values given, then lays out a zeroed buffer and writes each
 * value with its null flag. OutputDecoder records each output column's type and offsets once and
 * lends its buffer to the fetch or execute call; decode reads that buffer back into a row after
 * each one. Blob columns are read through the attachment and transaction handed to the decoder.
 */
#include "Messages.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <cstring>
#include <ibase.h>

using namespace Firebird;

namespace fb::api {

namespace {

constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;

// Copies bytes rather than casting, so the offset needs no alignment for T.
template <typename T>
void put(QByteArray &buf, unsigned offset, T value)
{
    std::memcpy(buf.data() + offset, &value, sizeof value);
}

template <typename T>
T get(const QByteArray &buf, unsigned offset)
{
    T value;
    std::memcpy(&value, buf.constData() + offset, sizeof value);
    return value;
}

// Bool counts as an integer, so it is sent as 0 or 1 in a 64-bit integer.
bool isInteger(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QString decodeText(const char *data, unsigned length, unsigned charSet)
{
    // Character set 1 is taken byte for byte as Latin-1; every other set is decoded as UTF-8.
    if (charSet == kCharsetOctets)
        return QString::fromLatin1(data, int(length));
    return QString::fromUtf8(data, int(length));
}

} // namespace

InputMessage::InputMessage(ThrowStatusWrapper &status, IMessageMetadata *declared,
                           const QVariantList &params)
{
    const unsigned count = declared->getCount(&status);
    // The count must match exactly; with no parameters the message stays empty and both metadata()
    // and buffer() return null.
    if (count != unsigned(params.size()))
        throw Error(QStringLiteral("Numero di parametri errato: attesi %1, forniti %2")
                        .arg(count)
                        .arg(params.size()));
    if (count == 0)
        return;

    // The builder starts from the declared types; each non-null value overrides its slot with a
    // type chosen from the QVariant, while a null keeps the declared type.
    IMetadataBuilder *builder = declared->getBuilder(&status);
    QList<QByteArray> texts(count);
    try {
        for (unsigned i = 0; i < count; ++i) {
            const QVariant &v = params.at(int(i));
            if (v.isNull())
                continue; // keep the declared type, the value is null
            if (isInteger(v)) {
                builder->setType(&status, i, SQL_INT64);
                builder->setLength(&status, i, sizeof(ISC_INT64));
                builder->setScale(&status, i, 0);
            } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
                builder->setType(&status, i, SQL_DOUBLE);
                builder->setLength(&status, i, sizeof(double));
                builder->setScale(&status, i, 0);
            } else if (v.typeId() == QMetaType::QDate) {
                builder->setType(&status, i, SQL_TYPE_DATE);
                builder->setLength(&status, i, sizeof(ISC_DATE));
            } else if (v.typeId() == QMetaType::QTime) {
                builder->setType(&status, i, SQL_TYPE_TIME);
                builder->setLength(&status, i, sizeof(ISC_TIME));
            } else if (v.typeId() == QMetaType::QDateTime) {
                builder->setType(&status, i, SQL_TIMESTAMP);
                builder->setLength(&status, i, sizeof(ISC_TIMESTAMP));
            } else {
                // Everything else goes as VARYING text: a QByteArray as raw octets, any other
                // variant as its string form in UTF-8. The texts are kept for the second pass,
                // which copies them into the buffer.
                const bool bytes = v.typeId() == QMetaType::QByteArray;
                texts[i] = bytes ? v.toByteArray() : v.toString().toUtf8();
                // The limit counts bytes, not characters: 20000 characters that take two UTF-8
                // bytes each (40000 bytes) are refused.
                if (texts[i].size() > 32765)
                    throw Error(QStringLiteral("Testo troppo lungo"));
                builder->setType(&status, i, SQL_VARYING);
                // At least 1, so an empty string still gets a one-byte slot while its written
                // length is 0.
                builder->setLength(&status, i, unsigned(std::max<qsizetype>(texts[i].size(), 1)));
                builder->setCharSet(&status, i, bytes ? kCharsetOctets : kCharsetUtf8);
                builder->setScale(&status, i, 0);
            }
        }
        m_meta = builder->getMetadata(&status);
        builder->release();
    } catch (...) {
        builder->release();
        throw;
    }

    // The size and offsets come from the final metadata, after all retyping, and the buffer starts
    // zeroed.
    m_buffer = QByteArray(int(m_meta->getMessageLength(&status)), '\0');
    for (unsigned i = 0; i < count; ++i) {
        const QVariant &v = params.at(int(i));
        const unsigned offset = m_meta->getOffset(&status, i);
        const unsigned nullOffset = m_meta->getNullOffset(&status, i);
        if (v.isNull()) {
            // Flag -1 marks SQL NULL; the data bytes stay zero.
            put<short>(m_buffer, nullOffset, -1);
            continue;
        }
        put<short>(m_buffer, nullOffset, 0);
        // The low bit of the type is the nullable flag, so it is masked off before matching.
        switch (m_meta->getType(&status, i) & ~1u) {
        case SQL_INT64:
            put<ISC_INT64>(m_buffer, offset, v.toLongLong());
            break;
        case SQL_DOUBLE:
            put<double>(m_buffer, offset, v.toDouble());
            break;
        case SQL_TYPE_DATE: {
            const QDate d = v.toDate();
            put<ISC_DATE>(m_buffer, offset, util()->encodeDate(d.year(), d.month(), d.day()));
            break;
        }
        case SQL_TYPE_TIME: {
            const QTime t = v.toTime();
            put<ISC_TIME>(m_buffer, offset,
                          util()->encodeTime(t.hour(), t.minute(), t.second(), t.msec() * 10));
            break;
        }
        case SQL_TIMESTAMP: {
            const QDateTime dt = v.toDateTime();
            ISC_TIMESTAMP ts;
            ts.timestamp_date = util()->encodeDate(dt.date().year(), dt.date().month(), dt.date().day());
            ts.timestamp_time = util()->encodeTime(dt.time().hour(), dt.time().minute(),
                                                   dt.time().second(), dt.time().msec() * 10);
            put<ISC_TIMESTAMP>(m_buffer, offset, ts);
            break;
        }
        case SQL_VARYING: {
            const QByteArray &t = texts[i];
            // A VARYING value is a two-byte length followed by the bytes.
            put<unsigned short>(m_buffer, offset, static_cast<unsigned short>(t.size()));
            std::memcpy(m_buffer.data() + offset + 2, t.constData(), size_t(t.size()));
            break;
        }
        // Each non-null value was given one of the types above, so in practice nothing reaches
        // this branch.
        default:
            break;
        }
    }
}

InputMessage::~InputMessage()
{
    if (m_meta)
        m_meta->release();
}

OutputDecoder::OutputDecoder(ThrowStatusWrapper &status, IMessageMetadata *meta,
                             IAttachment *attachment, ITransaction *transaction)
    : m_meta(meta), m_attachment(attachment), m_transaction(transaction)
{
    const unsigned count = meta->getCount(&status);
    for (unsigned i = 0; i < count; ++i) {
        Column c;
        // The nullable bit is masked off, as for input.
        c.type = meta->getType(&status, i) & ~1u;
        c.offset = meta->getOffset(&status, i);
        c.nullOffset = meta->getNullOffset(&status, i);
        c.length = meta->getLength(&status, i);
        c.charSet = meta->getCharSet(&status, i);
        c.scale = meta->getScale(&status, i);
        c.subType = meta->getSubType(&status, i);
        m_columns.append(c);
        // The alias names the column; a column without one falls back to its field name.
        QString name = QString::fromUtf8(meta->getAlias(&status, i));
        if (name.isEmpty())
            name = QString::fromUtf8(meta->getField(&status, i));
        m_names.append(name);
    }
    // fetchNext and execute write into this buffer, so decode must run after each fetch and before
    // the next one.
    m_buffer = QByteArray(int(meta->getMessageLength(&status)), '\0');
}

QVariantList OutputDecoder::decode(ThrowStatusWrapper &status)
{
    QVariantList row;
    row.reserve(m_columns.size());
    for (const Column &c : m_columns) {
        // A non-zero null flag gives an invalid QVariant.
        if (get<short>(m_buffer, c.nullOffset) != 0) {
            row.append(QVariant());
            continue;
        }
        const char *data = m_buffer.constData() + c.offset;
        // Scaled integers become double: 12345 with scale -2 gives 123.45, while scale 0 stays an
        // integer.
        auto scaled = [&](qint64 n) -> QVariant {
            if (c.scale == 0)
                return n;
            return double(n) * std::pow(10.0, c.scale);
        };
        switch (c.type) {
        case SQL_TEXT: {
            // CHAR values arrive padded with spaces to the column length; all trailing spaces are
            // trimmed, including any that were part of the stored text.
            unsigned n = c.length;
            while (n > 0 && data[n - 1] == ' ')
                --n;
            row.append(decodeText(data, n, c.charSet));
            break;
        }
        case SQL_VARYING: {
            const auto n = get<unsigned short>(m_buffer, c.offset);
            row.append(decodeText(data + 2, n, c.charSet));
            break;
        }
        case SQL_SHORT:
            row.append(scaled(get<short>(m_buffer, c.offset)));
            break;
        case SQL_LONG:
            row.append(scaled(get<ISC_LONG>(m_buffer, c.offset)));
            break;
        case SQL_INT64:
            row.append(scaled(get<ISC_INT64>(m_buffer, c.offset)));
            break;
        case SQL_FLOAT:
            row.append(double(get<float>(m_buffer, c.offset)));
            break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            row.append(get<double>(m_buffer, c.offset));
            break;
        case SQL_BOOLEAN:
            row.append(bool(data[0]));
            break;
        case SQL_TYPE_DATE: {
            unsigned y, m, d;
            util()->decodeDate(get<ISC_DATE>(m_buffer, c.offset), &y, &m, &d);
            row.append(QDate(int(y), int(m), int(d)));
            break;
        }
        case SQL_TYPE_TIME: {
            unsigned h, mi, s, f;
            util()->decodeTime(get<ISC_TIME>(m_buffer, c.offset), &h, &mi, &s, &f);
            // Ten-thousandths back to milliseconds: fraction 2505 becomes 250 ms, dropping the
            // rest.
            row.append(QTime(int(h), int(mi), int(s), int(f / 10)));
            break;
        }
        case SQL_TIMESTAMP: {
            const auto ts = get<ISC_TIMESTAMP>(m_buffer, c.offset);
            unsigned y, m, d, h, mi, s, f;
            util()->decodeDate(ts.timestamp_date, &y, &m, &d);
            util()->decodeTime(ts.timestamp_time, &h, &mi, &s, &f);
            row.append(QDateTime(QDate(int(y), int(m), int(d)), QTime(int(h), int(mi), int(s), int(f / 10))));
            break;
        }
        case SQL_BLOB:
            // The blob is read in full at once, inside the same transaction that produced the row.
            row.append(readBlob(status, get<ISC_QUAD>(m_buffer, c.offset), c.subType));
            break;
        // Types with no case here yield a null value rather than an error.
        default:
            row.append(QVariant());
            break;
        }
    }
    return row;
}

QVariant OutputDecoder::readBlob(ThrowStatusWrapper &status, const ISC_QUAD &id, int subType)
{
    ISC_QUAD blobId = id;
    IBlob *blob = m_attachment->openBlob(&status, m_transaction, &blobId, 0, nullptr);
    QByteArray bytes;
    try {
        char segment[16384];
        for (;;) {
            unsigned got = 0;
            // Full and partial segments are both appended; any other result ends the loop at the
            // blob's end.
            const int rc = blob->getSegment(&status, sizeof segment, segment, &got);
            if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT)
                bytes.append(segment, int(got));
            else
                break;
        }
        blob->close(&status);
    } catch (...) {
        blob->release();
        throw;
    }
    // Sub-type 1 becomes a UTF-8 string; every other sub-type stays raw bytes.
    if (subType == 1)
        return QString::fromUtf8(bytes);
    return bytes;
}

} // namespace fb::api
