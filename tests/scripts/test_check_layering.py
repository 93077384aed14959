#!/usr/bin/env python3
"""Runs scripts/check-layering.py on small trees written to a temporary folder."""
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layering.py"

# A kit whose folders include only downwards, and feature folders that include each other without a cycle.
CLEAN_KIT = {
    "QuorvelKit/Async/Detach.cpp": '#include "QuorvelKit/Async/Detach.h"\n#include <QObject>\n',
    "QuorvelKit/Async/Detach.h": "#pragma once\n",
    "QuorvelKit/Networking/APIClient.h": '#include "QuorvelKit/Async/Detach.h"\n',
    "QuorvelKit/Localization/AppLocale.h": '#include "QuorvelKit/Networking/APIClient.h"\n',
    "QuorvelKit/Models/Message.h": '#include "QuorvelKit/Localization/AppLocale.h"\n#include "QuorvelKit/Models/MessageKind.h"\n',
    "QuorvelKit/Models/MessageKind.h": "#pragma once\n",
    "QuorvelKit/Accounts/AgentAccount.h": '#include "QuorvelKit/Models/Message.h"\n',
    "QuorvelKit/Inbox/InboxPage.h": '#include "QuorvelKit/Accounts/AgentAccount.h"\n#include "QuorvelKit/Realtime/Frame.h"\n',
    "QuorvelKit/Realtime/Frame.h": '#include "QuorvelKit/Models/Message.h"\n',
}

# An app whose modules declare their dependencies; Inbox reaches Controls only through Session.
MODULAR_APP = {
    "KestrioSupport/Controls/CMakeLists.txt": "kestrio_add_app_module(Controls SOURCES Theme.h QML_FILES Banner.qml)\n",
    "KestrioSupport/Controls/Theme.h": "#pragma once\n",
    "KestrioSupport/Controls/Banner.qml": "import QtQuick\n",
    "KestrioSupport/Session/CMakeLists.txt": textwrap.dedent(
        """\
        kestrio_add_app_module(Session  # the signed-in state
            SOURCES AppSession.h
            DEPENDS Controls)
        """
    ),
    # The kit's Inbox, not the app module of that name.
    "KestrioSupport/Session/AppSession.h": '#include "Controls/Theme.h"\n#include "QuorvelKit/Inbox/InboxPage.h"\n',
    "KestrioSupport/AI/CMakeLists.txt": "kestrio_add_app_module(AI SOURCES Assist.h)\n",
    "KestrioSupport/AI/Assist.h": "#pragma once\n",
    "KestrioSupport/Inbox/CMakeLists.txt": textwrap.dedent(
        """\
        kestrio_add_app_module(Inbox
            DEPENDS Session AI
            QML_FILES InboxView.qml
            SOURCES InboxModel.h)
        """
    ),
    "KestrioSupport/Inbox/InboxModel.h": '#include "Session/AppSession.h"\n#include "Controls/Theme.h"\n',
    "KestrioSupport/Inbox/InboxView.qml": textwrap.dedent(
        """\
        import QtQuick
        import Kestrio.Controls
        import Kestrio.AI 1.0 as Assist
        import "format.js" as Format
        """
    ),
    "KestrioSupport/Inbox/format.js": "",
    "KestrioSupport/Shell/main.cpp": '#include "Inbox/InboxModel.h"\n',
}


def write_tree(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


class CheckLayeringTest(unittest.TestCase):
    def run_check(self, *trees):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for tree in trees:
                write_tree(root, tree)
            result = subprocess.run(
                [sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True, check=False
            )
        self.assertEqual(result.stderr, "")
        return result.returncode, result.stdout.splitlines()

    def assertFails(self, trees, *expected):
        status, lines = self.run_check(*trees)
        self.assertEqual(status, 1)
        self.assertEqual(len(lines), len(expected), lines)
        for line, (prefix, words) in zip(lines, expected):
            self.assertTrue(line.startswith(prefix), line)
            self.assertIn(words, line)

    def test_clean_tree_passes(self):
        self.assertEqual(self.run_check(CLEAN_KIT, MODULAR_APP), (0, []))

    def test_upward_kit_include_fails(self):
        cases = {
            "Async/Sleep.cpp": ("Networking/APIClient.h", "Async may not include Networking"),
            "Networking/Router.h": ("Accounts/AgentAccount.h", "Networking may not include Accounts"),
            "Models/Reply.h": ("Realtime/Frame.h", "Models may not include Realtime"),
            # An unknown folder counts as a feature subsystem.
            "Localization/Links.cpp": ("Drafts/Draft.h", "Localization may not include Drafts"),
        }
        for file, (include, words) in cases.items():
            with self.subTest(file):
                planted = {f"QuorvelKit/{file}": f'#pragma once\n#include "QuorvelKit/{include}"\n',
                           "QuorvelKit/Drafts/Draft.h": ""}
                self.assertFails((CLEAN_KIT, planted), (f"QuorvelKit/{file}:2: ", words))

    def test_kit_header_without_its_root_fails(self):
        cases = {
            "kit, by folder": ("QuorvelKit/Models/Reply.h", '#include "Models/Message.h"\n', "QuorvelKit/Models/"),
            "kit, beside it": ("QuorvelKit/Models/Reply.h", '#include "MessageKind.h"\n', "QuorvelKit/Models/"),
            "app": ("KestrioSupport/Session/Store.h", '#include "Accounts/AgentAccount.h"\n', "QuorvelKit/Accounts/"),
            "tests": ("tests/kit/Inbox/tst_InboxPage.cpp", '#include "Inbox/InboxPage.h"\n', "QuorvelKit/Inbox/"),
        }
        for name, (file, text, words) in cases.items():
            with self.subTest(name):
                self.assertFails((CLEAN_KIT, MODULAR_APP, {file: text}), (f"{file}:1: ", words))

    def test_kit_including_an_app_header_fails(self):
        planted = {"QuorvelKit/Models/Badge.cpp": '#include "Controls/Theme.h"\n'}
        self.assertFails((CLEAN_KIT, MODULAR_APP, planted), ("QuorvelKit/Models/Badge.cpp:1: ", "app header"))

    def test_feature_cycle_fails_and_names_it(self):
        planted = {"QuorvelKit/Realtime/Frame.h": '#include "QuorvelKit/Models/Message.h"\n#include "QuorvelKit/Inbox/InboxPage.h"\n'}
        cycle = "Inbox -> Realtime -> Inbox"
        self.assertFails(
            (CLEAN_KIT, planted),
            ("QuorvelKit/Inbox/InboxPage.h:2: ", cycle),
            ("QuorvelKit/Realtime/Frame.h:2: ", cycle),
        )

    def test_app_use_of_an_undeclared_module_fails(self):
        cases = {
            "C++ include": ("KestrioSupport/Session/Banner.cpp", '#include "Inbox/InboxModel.h"\n'),
            "QML import": ("KestrioSupport/Session/Banner.qml", "import QtQuick\nimport Kestrio.Inbox\n"),
        }
        for name, (file, text) in cases.items():
            with self.subTest(name):
                line = text.count("\n")
                self.assertFails(
                    (CLEAN_KIT, MODULAR_APP, {file: text}), (f"{file}:{line}: ", "does not depend on Inbox")
                )

    def test_qml_folder_import_fails(self):
        planted = {"KestrioSupport/Inbox/Row.qml": 'import QtQuick\nimport "../Controls"\n'}
        self.assertFails((CLEAN_KIT, MODULAR_APP, planted), ("KestrioSupport/Inbox/Row.qml:2: ", "folder by path"))

    def test_app_without_declared_modules_is_not_checked(self):
        unchecked = {
            "KestrioSupport/CMakeLists.txt": "qt_add_qml_module(App URI Kestrio)\n",
            "KestrioSupport/SignIn/LoginModel.h": '#include "Shell/Theme.h"\n',
            "KestrioSupport/SignIn/LoginView.qml": 'import "../Shell"\n',
            "KestrioSupport/Shell/Theme.h": "#pragma once\n",
        }
        self.assertEqual(self.run_check(CLEAN_KIT, unchecked), (0, []))


if __name__ == "__main__":
    unittest.main()
