#!/usr/bin/env python3
"""Samples words with letters outside ASCII from Debian's dictionaries, one file a language, into
tests/data/words/, and writes the pairs of letters that the remaining words write side by side into
platform/LetterPairs.inc.

Needs the packages named in tests/data/words/README.md; the tests and CI do not.
Run from the repository's root: python3 bench/encoding/sample_words.py
"""
import collections
import os
import random
import re
import subprocess
import sys
import unicodedata

SAMPLE = 400

# language code: (package, how to read it, file or dictionary name)
SOURCES = {
    'af': ('hunspell-af', 'hunspell', 'af_ZA'),
    'an': ('hunspell-an', 'hunspell', 'an_ES'),
    'az': ('tesseract-ocr-aze', 'tesseract', 'aze'),
    'br': ('hunspell-br', 'hunspell', 'br_FR'),
    'bs': ('hunspell-bs', 'hunspell', 'bs_BA'),
    'ca': ('hunspell-ca', 'hunspell', 'ca'),
    'cs': ('hunspell-cs', 'hunspell', 'cs_CZ'),
    'cy': ('aspell-cy', 'aspell', 'cy'),
    'da': ('hunspell-da', 'hunspell', 'da_DK'),
    'de': ('hunspell-de-de', 'hunspell', 'de_DE'),
    'eo': ('myspell-eo', 'hunspell', 'eo'),
    'es': ('hunspell-es', 'hunspell', 'es_ES'),
    'et': ('myspell-et', 'hunspell', 'et_EE'),
    'eu': ('hunspell-eu', 'hunspell', 'eu'),
    'fo': ('myspell-fo', 'hunspell', 'fo_FO'),
    'fr': ('hunspell-fr', 'hunspell', 'fr_FR'),
    'ga': ('myspell-ga', 'hunspell', 'ga_IE'),
    'gd': ('hunspell-gd', 'hunspell', 'gd_GB'),
    'gl': ('hunspell-gl', 'hunspell', 'gl_ES'),
    'gn': ('hunspell-gug', 'hunspell', 'gug_PY'),
    'hr': ('hunspell-hr', 'hunspell', 'hr_HR'),
    'hsb': ('aspell-hsb', 'aspell', 'hsb'),
    'hu': ('hunspell-hu', 'hunspell', 'hu_HU'),
    'is': ('hunspell-is', 'hunspell', 'is_IS'),
    'it': ('hunspell-it', 'hunspell', 'it_IT'),
    'kmr': ('hunspell-kmr', 'hunspell', 'kmr_Latn'),
    'lt': ('hunspell-lt', 'hunspell', 'lt_LT'),
    'lv': ('hunspell-lv', 'hunspell', 'lv_LV'),
    'nb': ('hunspell-no', 'hunspell', 'nb_NO'),
    'nl': ('hunspell-nl', 'hunspell', 'nl_NL'),
    'nn': ('hunspell-no', 'hunspell', 'nn_NO'),
    'oc': ('hunspell-oc', 'hunspell', 'oc_FR'),
    'pl': ('hunspell-pl', 'hunspell', 'pl_PL'),
    'pt': ('hunspell-pt-pt', 'hunspell', 'pt_PT'),
    'ro': ('hunspell-ro', 'hunspell', 'ro_RO'),
    'sk': ('hunspell-sk', 'hunspell', 'sk_SK'),
    'sl': ('hunspell-sl', 'hunspell', 'sl_SI'),
    'sq': ('myspell-sq', 'hunspell', 'sq_AL'),
    'sr': ('hunspell-sr', 'hunspell', 'sr_Latn_RS'),
    'sv': ('hunspell-sv', 'hunspell', 'sv_SE'),
    'tr': ('hunspell-tr', 'hunspell', 'tr_TR'),
    'vi': ('hunspell-vi', 'hunspell', 'vi_VN'),
}

WORD = re.compile(r"^[^\W\d_]+(?:['’ʻʼ-][^\W\d_]+)*$")


def latin(word):
    """Every letter of the word is a Latin one, and one is outside ASCII."""
    return not word.isascii() and all(not c.isalpha() or 'LATIN' in unicodedata.name(c, '') for c in word)


def hunspell_words(name):
    aff = open(f'/usr/share/hunspell/{name}.aff', 'rb').read()
    m = re.search(rb'^SET\s+(\S+)', aff, re.M)
    encoding = m.group(1).decode() if m else 'iso-8859-1'
    lines = open(f'/usr/share/hunspell/{name}.dic', 'rb').read().decode(encoding, 'replace').splitlines()[1:]
    return [re.split(r'[/\t ]', line, maxsplit=1)[0] for line in lines]


def aspell_words(name):
    out = subprocess.run(['aspell', '-d', name, 'dump', 'master'], capture_output=True, check=True).stdout
    return [line.split('/')[0] for line in out.decode('utf-8', 'replace').splitlines()]


def tesseract_words(name):
    folder = '/tmp/words-tesseract'
    os.makedirs(folder, exist_ok=True)
    data = [f for f in subprocess.run(['dpkg', '-L', 'tesseract-ocr-' + name], capture_output=True, text=True)
            .stdout.split() if f.endswith(f'/{name}.traineddata')][0]
    subprocess.run(['combine_tessdata', '-u', data, f'{folder}/{name}.'], capture_output=True, check=True)
    subprocess.run(['dawg2wordlist', f'{folder}/{name}.lstm-unicharset', f'{folder}/{name}.lstm-word-dawg',
                    f'{folder}/{name}.txt'], capture_output=True, check=True)
    return open(f'{folder}/{name}.txt', encoding='utf-8').read().split()


def fits_cp1250(text):
    try:
        text.encode('cp1250')
        return True
    except UnicodeEncodeError:
        return False


def lower(c):
    """A letter's small form as Qt's QChar::toLower gives it: one character."""
    small = c.lower()
    return small if len(small) == 1 else 'i' if c == 'İ' else c


def main():
    out_dir = 'tests/data/words'
    os.makedirs(out_dir, exist_ok=True)
    common = set()
    rare = set()
    for lang, (package, kind, name) in sorted(SOURCES.items()):
        words = {'hunspell': hunspell_words, 'aspell': aspell_words, 'tesseract': tesseract_words}[kind](name)
        words = sorted({w for w in words if WORD.match(w) and latin(w) and 2 <= len(w) <= 24})
        rng = random.Random(lang)
        sample = set(rng.sample(words, min(SAMPLE, len(words))))
        with open(f'{out_dir}/{lang}.txt', 'w', encoding='utf-8') as f:
            f.write(f'# {lang}: {len(sample)} words of {package} ({name})\n')
            for w in sorted(sample):
                f.write(w + '\n')
        # The pairs are learnt from the words not sampled, so that the tests read words the rule never saw.
        # Windows-1250 holds Romanian with a cedilla in place of the comma below.
        training = [w for w in words if w not in sample]
        if lang == 'ro':
            training += [w.translate(str.maketrans('șțȘȚ', 'şţŞŢ')) for w in training]
        seen = collections.Counter()
        for w in training:
            # A blank stands for the start and the end of a word, so that the pairs tell which letters begin
            # and end words too.
            low = ' ' + ''.join(lower(c) if c.isalpha() else ' ' for c in w) + ' '
            for pair in {a + b for a, b in zip(low, low[1:]) if not (a + b).isascii() and a + b != '  '}:
                seen[pair] += 1
        for pair, count in seen.items():
            if count * 2000 >= len(training) and count >= 3:
                common.add(pair)
            else:
                rare.add(pair)
        print(lang, len(words), len(sample), file=sys.stderr)
    rare -= common
    with open('platform/LetterPairs.inc', 'w', encoding='utf-8') as f:
        f.write('// Generated by bench/encoding/sample_words.py from the word lists named in tests/data/words/README.md:\n'
                '// the pairs of small letters, one of them outside ASCII, that words of Latin-script languages write\n'
                '// side by side, a blank for the start or the end of a word, each as (first << 21) | second; often,\n'
                '// then seldom.\n')
        for name, pairs in (('often', common), ('seldom', rare)):
            keys = sorted((ord(p[0]) << 21) | ord(p[1]) for p in pairs)
            f.write(f'constexpr std::array<quint64, {len(keys)}> {name}{{\n')
            line = '   '
            for k in keys:
                item = f' 0x{k:x},'
                if len(line) + len(item) > 118:
                    f.write(line + '\n')
                    line = '   '
                line += item
            f.write(line + '\n};\n')
    print(len(common), 'common', len(rare), 'rare', file=sys.stderr)


if __name__ == '__main__':
    main()
