#!/usr/bin/env python3
"""Whether every translation is complete against the sources as they are now.

Usage: check_complete.py SOURCE_DIR LUPDATE

Each translations/zandrel_<code>.ts is copied aside and refreshed from the
sources (tools/update-translations, keeping what has gone from them), so that
a text new in the sources shows as unfinished and one gone from them as
vanished or obsolete. The check fails on any such entry, and on a finished
entry whose translation is empty, naming the first few of each file.
"""

import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

SHOWN = 5


def offenders(ts_file):
    found = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            forms = translation.findall("numerusform") if translation is not None else []
            empty = translation is None or (
                all(not (f.text or "").strip() for f in forms) if forms else not (translation.text or "").strip())
            if kind in ("unfinished", "vanished", "obsolete", "missing") or empty:
                found.append(f"{kind or 'empty'}: [{name}] {message.findtext('source')!r}")
    return found


def main():
    source_dir, lupdate = Path(sys.argv[1]), sys.argv[2]
    ts_files = sorted((source_dir / "translations").glob("zandrel_*.ts"))
    if not ts_files:
        print("no translations/zandrel_*.ts")
        return 1
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for ts in ts_files:
            copy = Path(folder) / ts.name
            shutil.copyfile(ts, copy)
            copies.append(copy)
        subprocess.run([str(source_dir / "tools" / "update-translations"), "--keep-gone", lupdate,
                        *map(str, copies)], check=True)
        for copy in copies:
            found = offenders(copy)
            if found:
                failed = True
                print(f"{copy.name}: {len(found)} entries not complete, the first:")
                for line in found[:SHOWN]:
                    print("  " + line.replace("\n", "\\n"))
            else:
                print(f"{copy.name}: complete")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
