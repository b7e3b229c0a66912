#!/usr/bin/env python3
"""How libuchardet reads the files of the tests' word table (tests/data/words): each word in small letters
and in capitals, one a file under an ASCII header, in UTF-8 and, where it holds it, Windows-1250, as
csv_test's shortWordsOfManyLanguages builds them. A file counts as read right when the text decoded with the
charset that uchardet names is the text written. Prints the misread files per language and encoding.

Needs libuchardet0 (Debian); run from the repository's root: python3 bench/encoding/uchardet_table.py
"""
import codecs
import ctypes
import glob
import os

lib = ctypes.CDLL('libuchardet.so.0')
lib.uchardet_new.restype = ctypes.c_void_p
lib.uchardet_get_charset.restype = ctypes.c_char_p
for name in ('uchardet_handle_data', 'uchardet_data_end', 'uchardet_delete', 'uchardet_get_charset'):
    getattr(lib, name).argtypes = [ctypes.c_void_p] + ([ctypes.c_char_p, ctypes.c_size_t]
                                                       if name == 'uchardet_handle_data' else [])


def charset(data):
    detector = lib.uchardet_new()
    lib.uchardet_handle_data(detector, data, len(data))
    lib.uchardet_data_end(detector)
    name = lib.uchardet_get_charset(detector).decode()
    lib.uchardet_delete(detector)
    return name


def reads_right(data, text):
    name = charset(data)
    try:
        codecs.lookup(name)
        return data.decode(name) == text
    except (LookupError, UnicodeDecodeError):
        return False


def main():
    totals = {'UTF-8': [0, 0], 'Windows-1250': [0, 0]}
    for path in sorted(glob.glob('tests/data/words/*.txt')):
        words = [w for w in open(path, encoding='utf-8').read().split('\n') if w and not w.startswith('#')]
        values = [v for w in words for v in (w.lower(), w.upper())]
        row = []
        for encoding, codec in (('UTF-8', 'utf-8'), ('Windows-1250', 'cp1250')):
            files = []
            for v in values:
                text = 'Tytul\r\n' + v + '\r\n'
                try:
                    files.append((text.encode(codec), text))
                except UnicodeEncodeError:
                    pass
            if encoding == 'Windows-1250' and len(files) < 100:
                continue
            wrong = sum(not reads_right(data, text) for data, text in files)
            totals[encoding][0] += wrong
            totals[encoding][1] += len(files)
            row.append(f'{encoding} {wrong}/{len(files)}')
        print(os.path.basename(path)[:-4], ', '.join(row))
    for encoding, (wrong, count) in totals.items():
        print(f'all, {encoding}: {wrong}/{count} misread')


if __name__ == '__main__':
    main()
