"""The error every failure of the plove module raises."""


class PloveError(RuntimeError):
    """A failure of the game library: ``code`` is its status, ``message`` its text.

    The codes: 1 a wrong argument, 2 the game is not there, 3 a game file
    that cannot be read, 4 a state that cannot be put back, 5 the game is
    over, 6 out of memory, 7 a system error.
    """

    def __init__(self, code: int, message: str) -> None:
        super().__init__(code, message)
        self.code = code
        self.message = message

    def __str__(self) -> str:
        return self.message
