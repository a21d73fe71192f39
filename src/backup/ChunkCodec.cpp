#include "ChunkCodec.h"

#include "ArchiveFormat.h"

ChunkCompressor::ChunkCompressor(int level)
{
    ready = deflateInit(&stream, level) == Z_OK;
}

ChunkCompressor::~ChunkCompressor()
{
    if (ready)
        deflateEnd(&stream);
}

ChunkCompressor::Result ChunkCompressor::compress(const char *raw, int length, char *out,
                                                  int &outLength)
{
    if (!ready || deflateReset(&stream) != Z_OK)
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

ChunkInflater::ChunkInflater()
{
    ready = inflateInit(&stream) == Z_OK;
}

ChunkInflater::~ChunkInflater()
{
    if (ready)
        inflateEnd(&stream);
}

bool ChunkInflater::inflate(const char *in, int length, char *out, int &outLength)
{
    if (!ready || inflateReset(&stream) != Z_OK)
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
