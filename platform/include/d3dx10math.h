// Placeholder: filled in by its front.
#pragma once
