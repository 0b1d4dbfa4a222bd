#!/usr/bin/env python3
"""programs_test.py HOLDFIRE: runs the game and the layer check as a person at a terminal would."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HOLDFIRE = Path(sys.argv.pop(1)).resolve()
PATIENCE = 300  # Seconds; only a hang takes this long.


class InTemporaryFolder(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))


class CommandLine(InTemporaryFolder):
    def launch(self, *options, program=HOLDFIRE, display=True):
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        environment.update(XDG_DATA_HOME=str(self.folder), XDG_RUNTIME_DIR=str(self.folder), ALSOFT_DRIVERS="null")
        if display:
            environment["SDL_VIDEODRIVER"] = "offscreen"
        game = self.enterContext(subprocess.Popen([program, *options], cwd=self.folder, env=environment, text=True,
                                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE))
        self.addCleanup(game.kill)
        return game

    def assert_refused(self, game, complaint):
        printed, complained = game.communicate(timeout=PATIENCE)
        self.assertEqual((game.returncode, printed), (2, ""), complained)
        self.assertRegex(complained, rf"\Aholdfire: .*{complaint}.*\n\Z")

    def test_a_mistake_is_one_line_and_status_2(self):
        for options, complaint in [
            (["--fast"], "unknown option '--fast'"),
            (["--scene"], "--scene needs a value"),
            (["--window", "540x0"], "--window needs a size"),
            (["--window", "10x10"], "each side from 16 to 8192"),
            (["--content", "nowhere"], "nowhere/game.json"),
            (["--scene", "Nowhere"], "Nowhere"),
            (["--scene", "../game"], "game"),
        ]:
            with self.subTest(options=options):
                self.assert_refused(self.launch(*options), complaint)

    def test_it_says_what_the_machine_lacks(self):
        self.assert_refused(self.launch(display=False), "no display")
        self.assert_refused(self.launch("--content", "nowhere", display=False), "nowhere/game.json")
        self.assert_refused(self.launch(program=shutil.copy(HOLDFIRE, self.folder / "stray")), "--content")

    def test_help_needs_no_display(self):
        game = self.launch("--help", display=False)
        self.assertIn("--data-dir", game.communicate(timeout=PATIENCE)[0])
        self.assertEqual(game.returncode, 0)

    def test_it_runs_from_any_folder_saves_in_the_users_and_quits_quietly(self):
        game = self.launch("--window", "135x240", "--scene", "Level 01 [Desert]")
        deadline = time.monotonic() + PATIENCE
        while game.poll() is None and time.monotonic() < deadline and not any(self.folder.glob("holdfire/*.json")):
            time.sleep(0.05)
        game.terminate()
        self.assertEqual((*game.communicate(timeout=PATIENCE), game.returncode), ("", "", 0))
        self.assertTrue(any(self.folder.glob("holdfire/*.json")))


class LayerCheck(InTemporaryFolder):
    def test_it_refuses_upward_includes_and_library_headers(self):
        for folder in ("tools", "src/engine", "src/player"):
            (self.folder / folder).mkdir(parents=True)
        check = shutil.copy(ROOT / "tools/check-layers", self.folder / "tools")
        (self.folder / "src/engine/inner.h").write_text("#include <SDL.h>\n")
        (self.folder / "src/engine/outer.h").write_text('#include "engine/inner.h"\n')
        for include, complaint in [
            ("<vector>", ""),
            ('"foundation/wallet.h"', ""),
            ('"meta/shop.h"', "layer above"),
            ('"../meta/shop.h"', "not a path from src/"),
            ('"player/../meta/shop.h"', "not a path from src/"),
            ("<SDL.h>", "library header"),
            ('"engine/outer.h"', "shows <SDL.h>"),
        ]:
            with self.subTest(include=include):
                (self.folder / "src/player/gun.cpp").write_text(f"#include {include}\n")
                result = subprocess.run([check], capture_output=True, text=True)
                self.assertEqual(result.returncode != 0, bool(complaint), result.stderr)
                self.assertIn(complaint, result.stderr)


unittest.main()
