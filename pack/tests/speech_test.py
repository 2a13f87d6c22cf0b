"""The copies of the voice's model that set a clip's pitch, swing and detail, on a small model laid
out as the real one is."""

import math
import struct
import tempfile
import unittest
from array import array
from pathlib import Path

from kit import speech

# Two states' log-F0 pdfs of seven numbers each, two pdfs of the tune's variance, and two of the
# spectrum's: three coefficients' means, then their variances.
LF0 = struct.pack("<5i", 1, 1, 0, 0, 0) + array("f", [5.0, 1, 1, 1, 1, 1, 1,
                                                      5.5, 2, 2, 2, 2, 2, 1]).tobytes()
LF0_SPREAD = struct.pack("<i", 2) + array("f", [0.01, 0.001, 0.02, 0.002]).tobytes()
MCP_SPREAD = struct.pack("<i", 2) + array("f", [1, 0.2, 0.1, 9, 9, 9,
                                               2, 0.4, 0.3, 9, 9, 9]).tobytes()


def model(lf0=LF0, mcp_spread=MCP_SPREAD):
    sections, data = {}, b""
    for key, part in (("STREAM_PDF[LF0]", lf0), ("GV_PDF[LF0]", LF0_SPREAD),
                      ("GV_PDF[MCP]", mcp_spread)):
        sections[key] = f"{len(data)}-{len(data) + len(part) - 1}"
        data += part
    header = ("[STREAM]\nVECTOR_LENGTH[MCP]:3\nUSE_GV[MCP]:1\nOPTION[MCP]:ALPHA=0.45\n"
              "[POSITION]\n" + "".join(f"{key}:{at}\n" for key, at in sections.items()))
    return (header + "[DATA]\n").encode() + data


def floats(voice, key, skip):
    start = voice.index(b"[DATA]\n") + len(b"[DATA]\n")
    header = voice[:start].decode()
    first, last = map(int, header.split(key + ":")[1].split("\n")[0].split("-"))
    return list(array("f", voice[start + first + 4 * skip:start + last + 1]))


class TunedModel(unittest.TestCase):
    def tuned(self, pitch=0, swing=1, detail=1, original=None):
        with tempfile.TemporaryDirectory() as folder:
            source, copy = Path(folder) / "voice.htsvoice", Path(folder) / "copy.htsvoice"
            source.write_bytes(original or model())
            speech._write_tuned_model(pitch, swing, detail, copy, source)
            return copy.read_bytes()

    def test_each_setting_changes_its_own_part_of_the_model_alone(self):
        usual = model()
        octave = [5 + math.log(2), 1, 1, 1, 1, 1, 1, 5.5 + math.log(2), 2, 2, 2, 2, 2, 1]
        sharper = [1, 0.3, 0.15, 9, 9, 9, 2, 0.6, 0.45, 9, 9, 9]
        for settings, lf0, spectrum, uses_spread in (
                ({}, floats(usual, "STREAM_PDF[LF0]", 5), floats(usual, "GV_PDF[MCP]", 1), True),
                ({"pitch": 12}, octave, floats(usual, "GV_PDF[MCP]", 1), True),
                ({"detail": 1.5}, floats(usual, "STREAM_PDF[LF0]", 5), sharper, True),
                ({"detail": 0}, floats(usual, "STREAM_PDF[LF0]", 5),
                 floats(usual, "GV_PDF[MCP]", 1), False)):
            with self.subTest(**settings):
                copy = self.tuned(**settings)
                for got, wanted in ((floats(copy, "STREAM_PDF[LF0]", 5), lf0),
                                    (floats(copy, "GV_PDF[MCP]", 1), spectrum)):
                    for number, expected in zip(got, wanted, strict=True):
                        self.assertAlmostEqual(number, expected, places=5)
                self.assertEqual(b"USE_GV[MCP]:1" in copy, uses_spread)
                self.assertEqual(floats(copy, "GV_PDF[LF0]", 1), floats(usual, "GV_PDF[LF0]", 1))

    def test_a_model_laid_out_otherwise_is_refused(self):
        for settings, original in (({"pitch": 3}, model(lf0=LF0[:-4])),
                                   ({"detail": 1.4}, model(mcp_spread=MCP_SPREAD[:-4]))):
            with self.subTest(**settings), self.assertRaises(ValueError):
                self.tuned(original=original, **settings)


if __name__ == "__main__":
    unittest.main()
