"""The alphabet book: a letter, a word and a moving picture on each of its pages."""
