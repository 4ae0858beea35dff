# A speech server for Orca that says nothing. Orca logs each line it would
# speak ("SPEECH OUTPUT: ...") in its debug file before handing it here; this
# server writes every line it is handed to the file named by
# QUORVANE_SPOKEN_LOG, one a line, flushed at once, and flushes Orca's debug
# file too, so that the test can read both while Orca runs.
#
# Selected with "speechServerFactory": "quorvane_silent_speech" in the test's
# own user-settings.conf, found on PYTHONPATH.

import os

from orca import debug
from orca import speechserver


def _note(kind, text):
    path = os.environ.get("QUORVANE_SPOKEN_LOG")
    if path:
        with open(path, "a", encoding="utf-8") as spoken:
            spoken.write("%s %s\n" % (kind, " ".join(str(text).split())))
    if debug.debugFile is not None:
        debug.debugFile.flush()


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Quorvane silent speech"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
            _note("READY", "silent speech server")
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return ["Quorvane silent speech", "silent"]

    def getVoiceFamilies(self):
        return []

    def speakCharacter(self, character, acss=None):
        _note("CHAR", character)

    def speakKeyEvent(self, event, acss=None):
        _note("KEY", getattr(event, "event_string", event))

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _note("SPEAK", text)

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            _note("SPEAK", context.utterance)

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
