// The archive's chunk codec as it was before libdeflate: one zlib state per
// object, reset for every chunk, at zlib's levels 1, 0, the default and 9.
// Linked in place of the component's own codec into the benchmark's copy of
// the archive "before", and nowhere else.

#include "ChunkCodec.h"

#include "ArchiveFormat.h"

#include <zlib.h>

namespace {

int zlibLevel(TBackupFile::TCompressionLevel level)
{
    switch (level) {
    case TBackupFile::clFastest:
        return 1;
    case TBackupFile::clNone:
        return 0;
    case TBackupFile::clMax:
        return 9;
    case TBackupFile::clDefault:
    default:
        return Z_DEFAULT_COMPRESSION;
    }
}

} // namespace

struct ChunkCompressor::Codec {
    explicit Codec(int level) { ready = deflateInit(&stream, level) == Z_OK; }
    ~Codec()
    {
        if (ready)
            deflateEnd(&stream);
    }
    z_stream stream{};
    bool ready = false;
};

ChunkCompressor::ChunkCompressor(TBackupFile::TCompressionLevel level)
    : codec(std::make_unique<Codec>(zlibLevel(level)))
{
}

ChunkCompressor::~ChunkCompressor() = default;

ChunkCompressor::Result ChunkCompressor::compress(const char *raw, int length, char *out,
                                                  int &outLength)
{
    z_stream &stream = codec->stream;
    if (!codec->ready || deflateReset(&stream) != Z_OK)
        return Failed;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(raw));
    stream.avail_in = uInt(length);
    stream.next_out = reinterpret_cast<Bytef *>(out);
    stream.avail_out = uInt(archive::ChunkSize);
    const int rc = deflate(&stream, Z_FINISH);
    if (rc == Z_STREAM_END) {
        outLength = int(stream.total_out);
        return outLength < length ? Compressed : Stored;
    }
    if (rc == Z_OK || rc == Z_BUF_ERROR) // did not fit: no smaller than the raw bytes
        return Stored;
    return Failed;
}

struct ChunkInflater::Codec {
    Codec() { ready = inflateInit(&stream) == Z_OK; }
    ~Codec()
    {
        if (ready)
            inflateEnd(&stream);
    }
    z_stream stream{};
    bool ready = false;
};

ChunkInflater::ChunkInflater() : codec(std::make_unique<Codec>()) {}

ChunkInflater::~ChunkInflater() = default;

bool ChunkInflater::inflate(const char *in, int length, char *out, int &outLength)
{
    z_stream &stream = codec->stream;
    if (!codec->ready || inflateReset(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in));
    stream.avail_in = uInt(length);
    stream.next_out = reinterpret_cast<Bytef *>(out);
    stream.avail_out = uInt(archive::ChunkSize);
    const int rc = ::inflate(&stream, Z_FINISH);
    if (rc != Z_STREAM_END || stream.avail_in != 0)
        return false;
    outLength = int(stream.total_out);
    return true;
}
