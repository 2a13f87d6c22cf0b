"""Just enough of the PNG format to measure what the renderer has written."""

import struct
import zlib

_RGBA = 6


def size(png):
    return struct.unpack(">II", png[16:24])


def _paeth(left, above, corner):
    guess = left + above - corner
    return min((left, above, corner), key=lambda value: abs(guess - value))


_PREDICTORS = (
    lambda left, above, corner: 0,
    lambda left, above, corner: left,
    lambda left, above, corner: above,
    lambda left, above, corner: (left + above) // 2,
    lambda left, above, corner: left if above == corner else _paeth(left, above, corner),
)


def _alpha_rows(png):
    width, height = size(png)
    packed, at = b"", 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        if kind == b"IDAT":
            packed += png[at + 8:at + 8 + length]
        at += length + 12
    data = zlib.decompress(packed)

    # Each channel is predicted from itself alone, so the colours can be passed by.
    stride = 1 + 4 * width
    previous = bytes(width)
    for start in range(0, height * stride, stride):
        row = bytearray(data[start + 4:start + stride:4])
        if any(row) or any(previous):
            predict, left, corner = _PREDICTORS[data[start]], 0, 0
            for x, above in enumerate(previous):
                left = row[x] = (row[x] + predict(left, above, corner)) & 255
                corner = above
        yield row
        previous = row


def covered_box(png):
    """Left, top, right and bottom of what is not transparent."""
    width, height = size(png)
    if png[25] != _RGBA:
        return 0, 0, width, height
    spans = [(y, width - len(row.lstrip(b"\0")), len(row.rstrip(b"\0")))
             for y, row in enumerate(_alpha_rows(png)) if any(row)]
    if not spans:
        raise ValueError("nothing is drawn")
    ys, lefts, rights = zip(*spans)
    return min(lefts), ys[0], max(rights), ys[-1] + 1
