// Standard input, output and error opened on /dev/null when the program was
// started without them ("2>&-"). Otherwise the first file the program opens
// would get descriptor 1 or 2, and whatever it prints would land in the file
// (progress lines in the samples of an audio render). Called first in main,
// before anything is opened.
#pragma once

// False only when /dev/null itself cannot be opened; the program then runs
// on, as it did before.
bool OpenMissingStandardDescriptors();
