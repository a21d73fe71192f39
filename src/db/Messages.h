#pragma once
// Internal: input messages built from QVariants and output rows decoded
// into QVariants.

#include "FbApi.h"

#include <QByteArray>
#include <QVariantList>

namespace fb::api {

// The input message of a prepared statement, typed after the values.
class InputMessage {
public:
    InputMessage(Firebird::ThrowStatusWrapper &status, Firebird::IMessageMetadata *declared,
                 const QVariantList &params);
    ~InputMessage();
    InputMessage(const InputMessage &) = delete;
    InputMessage &operator=(const InputMessage &) = delete;

    Firebird::IMessageMetadata *metadata() const { return m_meta; }
    unsigned char *buffer() { return m_meta ? reinterpret_cast<unsigned char *>(m_buffer.data()) : nullptr; }

private:
    Firebird::IMessageMetadata *m_meta = nullptr;
    QByteArray m_buffer;
};

// Decodes rows of a statement's output message.
class OutputDecoder {
public:
    OutputDecoder(Firebird::ThrowStatusWrapper &status, Firebird::IMessageMetadata *meta,
                  Firebird::IAttachment *attachment, Firebird::ITransaction *transaction);

    Firebird::IMessageMetadata *metadata() const { return m_meta; }
    unsigned char *buffer() { return reinterpret_cast<unsigned char *>(m_buffer.data()); }
    QStringList columnNames() const { return m_names; }
    QVariantList decode(Firebird::ThrowStatusWrapper &status);

private:
    QVariant readBlob(Firebird::ThrowStatusWrapper &status, const ISC_QUAD &id, int subType);

    struct Column {
        unsigned type, offset, nullOffset, length, charSet;
        int scale, subType;
    };
    Firebird::IMessageMetadata *m_meta;
    Firebird::IAttachment *m_attachment;
    Firebird::ITransaction *m_transaction;
    QList<Column> m_columns;
    QStringList m_names;
    QByteArray m_buffer;
};

} // namespace fb::api
