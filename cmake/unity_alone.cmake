# Sources (relative to the source tree) compiled alone rather than in a batch with their
# folder's other files: their file-local names clash with a neighbour's.
set(tavrel_unity_alone
  # The tests' main, in an object of its own in the support library: a program with a main
  # of its own (the fuzz driver) then takes the support's other code without it.
  tests/support/testmain.cpp
  # The desktop's stand-in (Pulpit) it uses by name is another class in the clerk's file.
  tests/support/tabulatorem.cpp
  # A window under test named as the kits' shared test helpers name theirs (Probki, Rejestr), or
  # the test month defined by both the batch and the CSF test headers.
  tests/programmes/test_ognisko_probki.cpp
  tests/programmes/test_salmonella_fermy.cpp
  tests/programmes/test_csf_wymiana.cpp
)
