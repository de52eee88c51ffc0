# Sources (relative to the source tree) compiled alone rather than in a batch with their
# folder's other files: their file-local names clash with a neighbour's.
set(tavrel_unity_alone
  # The tests' main, in an object of its own in the support library: a program with a main
  # of its own (the fuzz driver) then takes the support's other code without it.
  tests/support/testmain.cpp
)
