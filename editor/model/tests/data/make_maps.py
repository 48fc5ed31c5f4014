#!/usr/bin/env python3
"""Writes the map file fixtures of the map tests, byte by byte after the file layout of each
version: map_v1.map to map_v10.map hold the same small map (some sprites missing from the test
catalogue), golden_v9.map a map whose every name the test catalogue holds, shared_cells_v9.map
objects that share cells."""
import struct
from pathlib import Path

HERE = Path(__file__).parent


def i32(v):
    return struct.pack('<i', v)


def name(text, width):
    raw = text.encode()
    assert len(raw) < width
    return raw + bytes(width - len(raw))


def header(version, width, height, left, top, count, low, high, lights, reserved0):
    fields = b''.join(i32(v) for v in (version, width, height, left, top, count))
    if version < 6:
        return fields + b'\xA5' * 64
    body = fields + struct.pack('<32h', *low) + struct.pack('<32h', *high)
    body += b''.join(bytes(c) for c in lights)
    reserved = bytearray(4000)
    reserved[0] = reserved0
    return body + bytes(reserved)


def tile(floor, physics, vision, spare):
    return struct.pack('<HBB', floor, physics | vision << 5, spare)


def stream(tiles):
    planes = b''.join(bytes(t[i] for t in tiles) for i in range(4))
    out = bytearray()
    i = 0
    while i < len(planes):
        n = 1
        while n < 255 and i + n < len(planes) and planes[i + n] == planes[i]:
            n += 1
        out += bytes((n, planes[i]))
        i += n
    return i32(len(out)) + bytes(out)


def words(sprite, row, time, mode, phase, height, layer, see_through):
    a = sprite | row << 13 | time << 20 | mode << 30
    b = phase | height << 13 | layer << 26 | see_through << 31
    return a, b


def record(x, y, a, b, shade, palette):
    return struct.pack('<hhIIIB', x, y, a, b, shade, palette)


def old_record(x, y, a, b, palette, shading_byte):
    return struct.pack('<hhIIBB', x, y, a, b, palette, shading_byte)


LOW = list(range(32))
HIGH = [100 + v for v in range(32)]
LIGHTS = [(1, 2, 3, 0), (4, 5, 6, 0), (7, 8, 9, 0), (10, 11, 12, 0)]
# value shift -5, hue 7, shading level 30, height flag
SHADE = 0xFB | 7 << 16 | 30 << 23 | 1 << 30


def version_map(version):
    v = min(version, 9)
    numbered = v < 4
    out = header(version, 3, 2, 10, 20, 3, LOW, HIGH, LIGHTS, 0x42)
    if v >= 3:
        terrain = bytearray(8192)
        terrain[1], terrain[2], terrain[3], terrain[7] = 5, 0xFD, 9, 11
        out += bytes(terrain)
    if not numbered:
        width = 64 if v >= 8 else 32
        names = [''] * 2048
        names[1], names[2], names[3] = 'f_ground.blo,grass.cfs', 'stone.cfs', 'f_gone.blo,x.cfs'
        out += b''.join(name(n, width) for n in names)
    floors = [3, 7, 7, 0, 3, 0] if numbered else [1, 2, 3, 0, 1, 0]
    flags = [(7, 2, 0x5A), (17, 0, 0), (0, 1, 0), (0, 0, 0), (25, 7, 0xFF), (3, 0, 0)]
    tiles = [tile(f, *fl) for f, fl in zip(floors, flags)]
    out += stream(tiles) if v == 9 else b''.join(tiles)

    a0, b0 = words(7 if numbered else 1, 2, 5, 1, 9, 50, 3, 1)
    a1, b1 = words(9 if numbered else 0, 0, 0, 0, 0, 0, 0, 0)
    objects = [(300, 400, a0, b0, 'o_rocks.blo,a.cfs'), (-5, 70, a1, b1, 'o_gone.blo,q.cfs'),
               (40, 70, a1, b1, 'o_gone.blo,q.cfs')]
    for x, y, a, b, sprite in objects:
        if v <= 4:
            entry = old_record(x, y, a, b, 4, 0x80 | 30)
            entry += b'\xA5' * 18 if v <= 3 else name(sprite, 32)
        else:
            entry = record(x, y, a, b, SHADE, 4) + name(sprite, 64 if v >= 8 else 32)
        out += entry
    return out


def golden_map():
    left, top, width, height = 100, 50, 300, 2
    tiles = []
    for row in range(height):
        for col in range(width):
            if row == 0:
                tiles.append(tile(2, 1, 1, 3) if col < 280 else tile(3, 0, 0, 0))
            elif col == 0 or col == width - 1:
                tiles.append(tile(0, 26, 0, 0))
            else:
                tiles.append(tile(1 if col % 50 else 0, 0, 0, 0x80))
    out = header(9, width, height, left, top, 3, LOW, HIGH, LIGHTS, 0x42)
    terrain = bytearray(8192)
    terrain[2], terrain[3] = 0xFD, 9
    out += bytes(terrain)
    names = [''] * 2048
    # Floor 0 is named too: tiles of the rectangle use it.
    names[0] = 'f_default.blo,default.cfs'
    names[1], names[2], names[3] = 'f_ground.blo,flr00003.cfs', 'f_ground.blo,grass.cfs', 'f_ground.blo,stone.cfs'
    out += b''.join(name(n, 64) for n in names)
    out += stream(tiles)
    a0, b0 = words(1, 2, 5, 1, 9, 50, 3, 1)
    a1, b1 = words(0, 0, 0, 0, 0, 0, 1, 0)
    a2, b2 = words(2, 0, 810, 3, 0, 12, 7, 0)
    # In cell order: (20, 30) in cell 0, (300, 400) in cell 129, (1000, 300) in cell 131.
    for x, y, a, b, shade, sprite in [(20, 30, a1, b1, 0, 'o_default.blo,default.cfs'),
                                      (300, 400, a0, b0, SHADE, 'o_rocks.blo,a.cfs'),
                                      (1000, 300, a2, b2, 0x3F << 23, 'o_rocks.blo,obj00007.cfs')]:
        out += record(x, y, a, b, shade, 4) + name(sprite, 64)
    return out


def shared_cells_map():
    """Objects sharing cells, in cell order: a round trip through the editor keeps their order
    within each cell as well."""
    out = header(9, 0, 0, 2048, 2048, 7, LOW, HIGH, LIGHTS, 0)
    out += bytes(8192) + bytes(2048 * 64) + i32(0)
    # The sprites by their index in the test catalogue and their name.
    rock, default, seven = (1, 'o_rocks.blo,a.cfs'), (0, 'o_default.blo,default.cfs'), (2, 'o_rocks.blo,obj00007.cfs')
    objects = [(10, 10, 0, rock), (10, 10, 0, default), (200, 100, 0, seven), (10, 10, 1, rock),
               (300, 20, 1, rock), (301, 20, 1, rock), (5, 300, 0, default)]
    for x, y, row, (index, sprite) in objects:
        a, b = words(index, row, 0, 0, 0, 0, 2, 0)
        out += record(x, y, a, b, 0, 0) + name(sprite, 64)
    return out


if __name__ == '__main__':
    for version in range(1, 11):
        (HERE / f'map_v{version}.map').write_bytes(version_map(version))
    (HERE / 'golden_v9.map').write_bytes(golden_map())
    (HERE / 'shared_cells_v9.map').write_bytes(shared_cells_map())
