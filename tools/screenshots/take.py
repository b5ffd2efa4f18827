#!/usr/bin/env python3
"""Takes the store's pictures, docs/screenshots/, from the game: plays store.et headless on a
fresh data folder, on the art beside them (the tree's, or a fresh set under $ET_GENERATED_OUT).

    python3 tools/screenshots/take.py --app BUILD/escape-trio
"""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "art"))
from svgkit import out_path  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--app", required=True, help="the built game")
    args = ap.parse_args()
    shots = out_path("docs", "screenshots")
    os.makedirs(shots, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, ET_ASSETS=out_path("assets"))
        subprocess.run([args.app, "--headless", "--script", os.path.join(HERE, "store.et"),
                        "--data-dir", os.path.join(tmp, "data"), "--screenshots", shots,
                        "--log", os.path.join(tmp, "log.txt")], check=True, env=env)
    return 0


if __name__ == "__main__":
    sys.exit(main())
