#include "ChunkCodec.h"

#include "ArchiveFormat.h"

#include <libdeflate.h>

namespace {

// libdeflate's level for each of the component's levels, chosen on a real
// database of a large timetable (100,000 saved days, 106 MB; the archive
// benchmark prints the sizes): for each level the lowest libdeflate level
// whose archive is no larger than zlib's at the level the component used
// before (1, 6 and 9), which also keeps each level no larger than the one
// below it. On that database libdeflate's 7 comes out smaller than zlib's
// 9 at a third of its time, its 6 no larger than zlib's 6, its 2 smaller
// than zlib's 1 (its 1 is larger). Level 0 writes stored blocks only,
// which never shrink a chunk, so every chunk is stored raw.
int deflateLevel(TBackupFile::TCompressionLevel level)
{
    switch (level) {
    case TBackupFile::clNone:
        return 0;
    case TBackupFile::clFastest:
        return 2;
    case TBackupFile::clMax:
        return 7;
    case TBackupFile::clDefault:
    default:
        return 6;
    }
}

} // namespace

struct ChunkCompressor::Codec {
    explicit Codec(int level) : compressor(libdeflate_alloc_compressor(level)) {}
    ~Codec() { libdeflate_free_compressor(compressor); }
    libdeflate_compressor *compressor;
};

ChunkCompressor::ChunkCompressor(TBackupFile::TCompressionLevel level)
    : codec(std::make_unique<Codec>(deflateLevel(level)))
{
}

ChunkCompressor::~ChunkCompressor() = default;

ChunkCompressor::Result ChunkCompressor::compress(const char *raw, int length, char *out,
                                                  int &outLength)
{
    if (!codec->compressor)
        return Failed;
    // Room for one byte less than the raw data (which is at most the size of
    // `out`): a stream that does not fit would not make the chunk smaller.
    const size_t room = length > 0 ? size_t(length) - 1 : 0;
    const size_t n = libdeflate_zlib_compress(codec->compressor, raw, size_t(length), out, room);
    if (n == 0)
        return Stored;
    outLength = int(n);
    return Compressed;
}

struct ChunkInflater::Codec {
    Codec() : decompressor(libdeflate_alloc_decompressor()) {}
    ~Codec() { libdeflate_free_decompressor(decompressor); }
    libdeflate_decompressor *decompressor;
};

ChunkInflater::ChunkInflater() : codec(std::make_unique<Codec>()) {}

ChunkInflater::~ChunkInflater() = default;

bool ChunkInflater::inflate(const char *in, int length, char *out, int &outLength)
{
    if (!codec->decompressor)
        return false;
    size_t used = 0, produced = 0;
    const libdeflate_result rc =
        libdeflate_zlib_decompress_ex(codec->decompressor, in, size_t(length), out,
                                      size_t(archive::ChunkSize), &used, &produced);
    if (rc != LIBDEFLATE_SUCCESS || used != size_t(length))
        return false;
    outLength = int(produced);
    return true;
}
