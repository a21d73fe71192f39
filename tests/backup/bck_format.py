#!/usr/bin/env python3
"""An independent reader and writer of the Quadrivo backup archive (.bck).

Written from the format description alone, to check that archives move both
ways between this writer/reader and the program's component.

  bck_format.py read ARCHIVE [--extract DIR] [--layout MAX_SIZE]
      Prints a JSON description: title, total, count, entries (name, date,
      size, sha256, chunk kinds), end_mark. --extract writes every entry
      except FILE:LIST below DIR, under its stored name without its prefix.
      --layout checks the writer's rules too: every chunk of a file holds
      16384 bytes but its last, a compressed chunk is smaller than its bytes,
      and with a MAX_SIZE other than 0 a volume takes no chunk once it holds
      MAX_SIZE - 16484 bytes and ends only then.
  bck_format.py write ARCHIVE [--title T] [--level N] [--max-size M]
                      [--file-id] NAME=PATH...
      Stores the file PATH under the stored name NAME. --file-id stores a
      file-identity list first. Volumes past the first get the extension
      001, 002, ...

Layout: int32 LE everywhere. Header: title length, title, total size, file
count. Entry: name length, name, DOS date, b"EC2\\0", chunks (int32 n: n > 0
zlib stream, n < 0 raw bytes), int32 0. Archive end: int32 0. A full volume
ends the file's part with 0 and the entry name "NEXT:DISKnnn"; the next
volume starts with b"EC2\\0".
"""

import hashlib
import json
import os
import struct
import sys
import time
import zlib

CHUNK = 16384
RESERVE = CHUNK + 100
MARK = b"EC2\0"


class FormatError(Exception):
    pass


def dos_date(timestamp):
    t = time.localtime(timestamp)
    if t.tm_year < 1980 or t.tm_year > 2107:
        return -1
    date = (t.tm_year - 1980) << 9 | t.tm_mon << 5 | t.tm_mday
    tim = t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec // 2
    packed = date << 16 | tim
    return packed - (1 << 32) if packed >= 1 << 31 else packed


def volume_name(archive, number):
    folder, base = os.path.split(archive)
    stem = base.rsplit(".", 1)[0] if "." in base else base
    return os.path.join(folder, "%s.%03d" % (stem, number))


# ---------------------------------------------------------------- reading

class Reader:
    def __init__(self, archive):
        self.archive = archive
        self.f = open(archive, "rb")

    def take(self, n):
        data = self.f.read(n)
        if len(data) != n:
            raise FormatError("truncated")
        return data

    def int32(self):
        return struct.unpack("<i", self.take(4))[0]

    def next_volume(self, number):
        self.f.close()
        self.f = open(volume_name(self.archive, number), "rb")


def volume_full(max_size, position):
    return max_size and position >= max_size - RESERVE


def read_chunks(r, sink, kinds, layout):
    """Reads a data mark and chunks up to the chunk end; returns the chunk
    end's position in the volume."""
    if r.take(4) != MARK:
        raise FormatError("data mark")
    while True:
        at = r.f.tell()
        n = r.int32()
        if n == 0:
            return at
        if abs(n) > CHUNK:
            raise FormatError("chunk length %d" % n)
        if layout is not None and volume_full(layout, at):
            raise FormatError("chunk at %d of a full volume" % at)
        data = r.take(abs(n))
        if n < 0:
            kinds.append("raw")
            sink(data)
        else:
            d = zlib.decompressobj()
            out = d.decompress(data, CHUNK + 1)
            if len(out) > CHUNK or not d.eof or d.unused_data:
                raise FormatError("bad zlib chunk")
            if layout is not None and n >= len(out):
                raise FormatError("compressed chunk of %d bytes for %d" % (n, len(out)))
            kinds.append("zlib")
            sink(out)


def read_archive(archive, extract=None, layout=None):
    r = Reader(archive)
    title = r.take(r.int32()).decode("utf-8", "replace")
    total = r.int32()
    count = r.int32()
    entries = []
    current = None
    out = None
    end_mark = False
    chunk_end = 0

    def finish():
        nonlocal current, out
        if current is not None:
            sizes = current.pop("_sizes")
            if layout is not None and any(size != CHUNK for size in sizes[:-1]):
                raise FormatError("short chunk inside %s" % current["name"])
            current["sha256"] = current.pop("_hash").hexdigest()
            if "_text" in current:
                current["text"] = current.pop("_text").decode("utf-8", "replace")
            entries.append(current)
        if out:
            out.close()
        current, out = None, None

    while True:
        n = r.int32()
        if n == 0:
            finish()
            end_mark = True
            break
        if n < 0:
            continue
        name = r.take(n)
        if name.startswith(b"NEXT:DISK"):
            if layout is not None and not volume_full(layout, chunk_end):
                raise FormatError("volume ended at %d before it was full" % chunk_end)
            r.next_volume(int(name[9:12]))
            entry = current
        else:
            finish()
            date = r.int32()
            current = {"name": name.decode("utf-8", "replace"), "date": date,
                       "size": 0, "chunks": [], "_sizes": [], "_hash": hashlib.sha256()}
            if name == b"FILE:LIST":
                current["_text"] = bytearray()
            entry = current
            if extract and name != b"FILE:LIST":
                rel = name.decode("utf-8").replace("\\", "/")
                rel = rel[3:] if rel[1:3] == ":/" else rel.lstrip("/")
                path = os.path.join(extract, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                out = open(path, "wb")

        def sink(data, entry=entry):
            if entry is None:
                return
            entry["size"] += len(data)
            entry["_sizes"].append(len(data))
            entry["_hash"].update(data)
            if "_text" in entry:
                entry["_text"] += data
            if out:
                out.write(data)
        chunk_end = read_chunks(r, sink, entry["chunks"] if entry else [], layout)
    r.f.close()
    return {"title": title, "total": total, "count": count,
            "entries": entries, "end_mark": end_mark}


# ---------------------------------------------------------------- writing

class Writer:
    def __init__(self, archive, max_size):
        self.archive = archive
        self.max_size = max_size
        self.volume = 0
        self.f = open(archive, "wb")
        self.pos = 0

    def put(self, data):
        self.f.write(data)
        self.pos += len(data)

    def int32(self, value):
        self.put(struct.pack("<i", value))

    def full(self):
        return self.max_size and self.pos >= self.max_size - RESERVE

    def next_volume(self):
        self.int32(0)
        self.volume += 1
        name = b"NEXT:DISK%03d" % self.volume
        self.int32(len(name))
        self.put(name)
        self.f.close()
        self.f = open(volume_name(self.archive, self.volume), "wb")
        self.pos = 0
        self.put(MARK)


def chunk_record(raw, level):
    packed = zlib.compress(raw, level)
    if len(packed) < len(raw) and len(packed) <= CHUNK:
        return struct.pack("<i", len(packed)) + packed
    return struct.pack("<i", -len(raw)) + raw


def write_entry(w, name, date, data, level):
    w.int32(len(name))
    w.put(name)
    w.int32(date)
    w.put(MARK)
    chunks = [data[i:i + CHUNK] for i in range(0, len(data), CHUNK)]
    for raw in chunks:
        if w.full():
            w.next_volume()
        w.put(chunk_record(raw, level))
    w.int32(0)


def write_archive(archive, title, level, max_size, file_id, items):
    files = []
    for item in items:
        name, path = item.split("=", 1)
        files.append((name.encode("utf-8"), path))
    total = sum(os.path.getsize(p) for _, p in files)
    entries = []
    if file_id:
        text = b"".join(b"%s\t%d=%d\r\n" % (n, dos_date(os.path.getmtime(p)), os.path.getsize(p))
                        for n, p in files)
        entries.append((b"FILE:LIST", dos_date(time.time()), text))
        total += len(text)
    for name, path in files:
        with open(path, "rb") as f:
            entries.append((name, dos_date(os.path.getmtime(path)), f.read()))
    w = Writer(archive, max_size)
    t = title.encode("utf-8")
    w.int32(len(t))
    w.put(t)
    w.int32(struct.unpack("<i", struct.pack("<I", total & 0xFFFFFFFF))[0])
    w.int32(len(files))
    for name, date, data in entries:
        write_entry(w, name, date, data, level)
    w.int32(0)
    w.f.close()


def main(argv):
    if len(argv) >= 2 and argv[0] == "read":
        extract, layout = None, None
        if "--extract" in argv:
            extract = argv[argv.index("--extract") + 1]
        if "--layout" in argv:
            layout = int(argv[argv.index("--layout") + 1])
        try:
            print(json.dumps(read_archive(argv[1], extract, layout), indent=1))
        except (FormatError, OSError, ValueError) as e:
            print("error: %s" % e, file=sys.stderr)
            return 1
        return 0
    if len(argv) >= 2 and argv[0] == "write":
        archive = argv[1]
        title, level, max_size, file_id, items = "Database", 9, 0, False, []
        i = 2
        while i < len(argv):
            a = argv[i]
            if a == "--title":
                title, i = argv[i + 1], i + 1
            elif a == "--level":
                level, i = int(argv[i + 1]), i + 1
            elif a == "--max-size":
                max_size, i = int(argv[i + 1]), i + 1
            elif a == "--file-id":
                file_id = True
            else:
                items.append(a)
            i += 1
        write_archive(archive, title, level, max_size, file_id, items)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
