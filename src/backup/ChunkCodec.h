#pragma once
// One chunk of the archive: up to 16384 raw bytes, compressed on their own
// into one complete zlib stream, or stored as they are when compression
// does not make them smaller. Each object keeps its own compressor or
// decompressor and is used by one thread at a time; no state passes from
// one chunk to the next.

#include "TBackupFile.h"

#include <memory>

class ChunkCompressor {
public:
    enum Result { Compressed, Stored, Failed };

    explicit ChunkCompressor(TBackupFile::TCompressionLevel level);
    ~ChunkCompressor();
    ChunkCompressor(const ChunkCompressor &) = delete;
    ChunkCompressor &operator=(const ChunkCompressor &) = delete;

    // `out` holds archive::ChunkSize bytes. Compressed: `outLength` is the
    // stream's length, smaller than `length`. Stored: the raw bytes are to be
    // written. Failed: no compressor could be made.
    Result compress(const char *raw, int length, char *out, int &outLength);

private:
    struct Codec;
    std::unique_ptr<Codec> codec;
};

class ChunkInflater {
public:
    ChunkInflater();
    ~ChunkInflater();
    ChunkInflater(const ChunkInflater &) = delete;
    ChunkInflater &operator=(const ChunkInflater &) = delete;

    // Inflates one complete zlib stream of exactly `length` bytes into `out`
    // (archive::ChunkSize bytes). False when the data is not one complete
    // stream or inflates to more than the buffer.
    bool inflate(const char *in, int length, char *out, int &outLength);

private:
    struct Codec;
    std::unique_ptr<Codec> codec;
};
